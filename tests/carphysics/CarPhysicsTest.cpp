// The player car controller: player control on takes the player's input, off holds the car.

#include <bit>
#include <vector>

#include "carphysics/CarFixture.h"
#include "platform/carphysics/CarPhysics.h"

namespace carphysics_test {
namespace {

class CarPhysicsTest : public CarTest {
 protected:
  void SetUp() override { ground(); }
  engine::SceneObject& car = makeCar({0, 0.4f, 0});
  carphysics::CarPhysics& controller = car.add<carphysics::CarPhysics>();
};

TEST_F(CarPhysicsTest, PlayerInputDrivesTheCarWhilePlayerControlIsOn) {
  // Lets the car, created at a height of 0.4, come down onto its wheels before it is driven.
  seconds(0.5f);
  controller.setPlayerInput(1.0f, 0.0f, 0.0f, 0.0f);
  seconds(3.0f);
  // The input was set once and is still in force after 3 s, so it needs no refresh each frame.
  EXPECT_EQ(controller.throttleInput, 1.0f);
  EXPECT_GT(controller.forwardSpeed(), 3.0f);
  EXPECT_GT(car.transform().position().z, 3.0f);
  EXPECT_GT(controller.enginePitch(), controller.minEnginePitch);
}

// The hold and release steps a level script takes on the controller's three values.
TEST_F(CarPhysicsTest, HeldCarIgnoresThePlayerAndReleasedCarTakesTheirInputAgain) {
  seconds(0.5f);
  // A full throttle is set before the hold, so the 0 read later comes from the hold and not from a
  // missing input.
  controller.setPlayerInput(1.0f, 0.5f, 0.3f, 0.0f);
  controller.handbrakeInput = 1.0f;
  controller.engineRunning = true;
  controller.playerControl = false;
  seconds(2.0f);
  EXPECT_EQ(controller.throttleInput, 0.0f);
  EXPECT_EQ(controller.brakeInput, 0.0f);
  EXPECT_EQ(controller.handbrakeInput, 1.0f);
  EXPECT_NEAR(car.transform().position().z, 0.0f, 0.05f);

  // Something writes the inputs in between frames: the next frame holds the car again.
  controller.throttleInput = 1.0f;
  controller.handbrakeInput = 0.0f;
  world.step(0.02f);
  EXPECT_EQ(controller.throttleInput, 0.0f);
  EXPECT_EQ(controller.handbrakeInput, 1.0f);

  controller.handbrakeInput = 0.0f;
  controller.playerControl = true;
  controller.setPlayerInput(1.0f, 0.0f, 0.0f, 0.0f);
  seconds(3.0f);
  EXPECT_EQ(controller.throttleInput, 1.0f);
  // The hold kept the car within 0.05 of its start, so this distance was covered after the
  // release.
  EXPECT_GT(car.transform().position().z, 3.0f);
}

TEST_F(CarPhysicsTest, EngineStoppedThenStartedLeavesTheCarControllable) {
  seconds(0.5f);
  controller.setPlayerInput(1.0f, 0.0f, 0.0f, 0.0f);
  // Clears both the engine and the control flag, so the car is held although the throttle input
  // set above is never withdrawn.
  controller.motordurdur();
  EXPECT_FALSE(controller.engineRunning);
  EXPECT_FALSE(controller.playerControl);
  seconds(1.0f);
  EXPECT_NEAR(car.transform().position().z, 0.0f, 0.05f);
  // A stopped engine reads exactly 0, below the minEnginePitch floor that applies while it runs.
  EXPECT_EQ(controller.enginePitch(), 0.0f);
  controller.motorcalistir();
  EXPECT_TRUE(controller.engineRunning);
  EXPECT_TRUE(controller.playerControl);
  // No new input is given: the throttle set before the stop drives the car again.
  seconds(3.0f);
  EXPECT_GT(car.transform().position().z, 3.0f);
}

TEST_F(CarPhysicsTest, EngineOffGivesNoDriveEvenUnderPlayerControl) {
  seconds(0.5f);
  controller.engineRunning = false;
  controller.setPlayerInput(1.0f, 0.0f, 0.0f, 0.0f);
  seconds(2.0f);
  // Unlike a held car, this one keeps the player's throttle of 1. The drive is cut by the engine
  // flag, not by zeroing the input.
  EXPECT_EQ(controller.throttleInput, 1.0f);
  EXPECT_NEAR(car.transform().position().z, 0.0f, 0.05f);
}

struct PitchCase {
  const char* name;
  void (carphysics::CarPhysics::*action)();
  float floor;
};

class PitchActionTest : public CarTest, public ::testing::WithParamInterface<PitchCase> {};

// The pitch actions set only the sound's floor: the drive is bit for bit the same.
TEST_P(PitchActionTest, SetsThePitchFloorAndNothingElse) {
  auto run = [](bool useAction, void (carphysics::CarPhysics::*action)()) {
    CarScene t;
    t.ground();
    engine::SceneObject& car = t.makeCar({0, 0.4f, 0});
    auto& controller = car.add<carphysics::CarPhysics>();
    if (useAction) (controller.*action)();
    controller.setPlayerInput(1.0f, 0.0f, 0.4f, 0.0f);
    t.seconds(2.0f);
    return std::make_pair(controller.minEnginePitch,
                          std::bit_cast<std::uint32_t>(car.transform().position().x));
  };
  auto [floor, movedX] = run(true, GetParam().action);
  auto [defaultFloor, defaultX] = run(false, GetParam().action);
  EXPECT_FLOAT_EQ(floor, GetParam().floor);
  EXPECT_NE(defaultFloor, floor);
  EXPECT_EQ(movedX, defaultX);
}

INSTANTIATE_TEST_SUITE_P(Pitch, PitchActionTest,
                         ::testing::Values(PitchCase{"gazver", &carphysics::CarPhysics::gazver, 0.678f},
                                           PitchCase{"gazkes", &carphysics::CarPhysics::gazkes, 0.278f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace carphysics_test
