// Driver input: the layouts by "ControlType", the start-up wait, the steer steps, tilt smoothing and
// reverse.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "core/Vocabulary.h"
#include "driving/InputSystem.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/kit/SteerDial.h"
#include "platform/kit/VehicleDrive.h"
#include "platform/ui/Image.h"

namespace driving_test {
namespace {

constexpr float frame = 1.0f / 60.0f;

// A driving screen: the truck's controller, the two control groups, the wheel and the reverse
// indicator. One per case: the layout is chosen once per level start.
struct Level {
  engine::World world;
  input::Input& input = world.install(std::make_unique<input::Input>());
  kit::VehicleDrive& drive = world.createObject("Truck").add<kit::VehicleDrive>();
  engine::SceneObject& canvas = world.createObject("Canvas");
  engine::SceneObject& wheelGroup = world.createObject("SteeringWheel", &canvas.transform());
  engine::SceneObject& arrowGroup = world.createObject("Arrows", &canvas.transform());
  kit::SteerDial& dial = wheelGroup.add<kit::SteerDial>();
  ui::Image& indicator = world.createObject("Reverse", &canvas.transform()).add<ui::Image>();

  InputSystem& makeInput(std::optional<int> controlType = std::nullopt) {
    if (controlType) world.prefs().setInt(Keys::controlType, *controlType);
    engine::SceneObject& holder = world.createObject("Input");
    holder.setActive(false);  // fields first, then it wakes, as a scene file does it
    auto& system = holder.add<InputSystem>();
    system.reverseImage = indicator;
    system.reverseOffSprite = "reverse-off";
    system.reverseOnSprite = "reverse-on";
    system.steeringWheel = dial;
    system.sWheel = wheelGroup;
    system.arrowKeys = arrowGroup;
    holder.setActive(true);
    return system;
  }
  // Turns the on-screen wheel a quarter turn to the right and keeps holding it.
  void turnDialQuarterRight() {
    dial.press({0, 1});
    dial.drag({1, 0});
  }
  void frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) world.step(seconds);
  }
};

class InputSystemTest : public ::testing::Test, public Level {};

TEST(InputSystem, LayoutsByControlType) {
  struct Case {
    std::optional<int> stored;
    bool wheelShown;
    bool arrowsShown;
    const char* steersBy;  // "wheel", "tilt" or "actions"
  };
  const Case cases[] = {
      {std::nullopt, true, false, "wheel"},  // nothing stored: the steering wheel
      {0, true, false, "wheel"},
      {1, false, true, "actions"},
      {3, false, false, "tilt"},
      {2, true, true, "actions"},  // no layout: both groups as the scene has them (shown)
      {-1, true, true, "actions"},
      {4, true, true, "actions"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "(absent)");
    Level level;
    InputSystem& system = level.makeInput(c.stored);
    system.accelSmooth = 0.001f;                // the tilt reading counts at once
    level.turnDialQuarterRight();               // the wheel reads 90 / 450 = 0.2
    level.input.setAcceleration({0.5f, 0, 0});  // full right by tilt
    level.frames(1, frame);
    EXPECT_EQ(level.wheelGroup.ownActive(), c.wheelShown);
    EXPECT_EQ(level.arrowGroup.ownActive(), c.arrowsShown);
    system.Steer(false);  // one step left: -1/6 at 60 frames per second
    level.frames(1, frame);
    const std::string by = c.steersBy;
    const float expected = by == "wheel" ? 0.2f : (by == "tilt" ? 1.0f : -1.0f / 6.0f);
    EXPECT_NEAR(system.steering(), expected, 1e-5f);
    EXPECT_NEAR(level.drive.steer(), expected, 1e-5f);
    EXPECT_EQ(level.world.prefs().hasKey(Keys::controlType), c.stored.has_value()) << "never written";
  }
}

TEST_F(InputSystemTest, NoCommandReachesTheTruckBeforeTheFirstFrameEnds) {
  InputSystem& system = makeInput(1);
  system.Throttle();
  system.Brake(true);
  frames(1, frame);
  EXPECT_EQ(system.vehicle(), &drive);
  EXPECT_EQ(drive.throttle(), 0.0f);
  EXPECT_FALSE(drive.handBrake());
  frames(1, frame);
  EXPECT_EQ(drive.throttle(), 1.0f);
  EXPECT_TRUE(drive.handBrake());
  system.ThrottleRelease();
  system.Brake(false);
  frames(1, frame);
  EXPECT_EQ(drive.throttle(), 0.0f);
  EXPECT_FALSE(drive.handBrake());
}

TEST_F(InputSystemTest, WithoutAControllerAtTheFirstFrameItNeverSendsCommands) {
  world.destroyNow(drive.object());
  InputSystem& system = makeInput(1);
  system.Throttle();
  frames(1, frame);
  auto& late = world.createObject("Late truck").add<kit::VehicleDrive>();
  frames(5, frame);
  EXPECT_EQ(system.vehicle(), nullptr);
  EXPECT_EQ(late.throttle(), 0.0f);
}

TEST_F(InputSystemTest, EachSteerCallClosesASixthOfTheGapAtSixtyFramesPerSecond) {
  InputSystem& system = makeInput(1);
  frames(1, frame);
  system.Steer(true);
  EXPECT_NEAR(system.steering(), 1.0f / 6.0f, 1e-6f);
  system.Steer(true);
  EXPECT_NEAR(system.steering(), 11.0f / 36.0f, 1e-6f);
  system.Steer(false);  // toward -1 from 11/36
  EXPECT_NEAR(system.steering(), 11.0f / 36.0f + (-1.0f - 11.0f / 36.0f) / 6.0f, 1e-6f);
  system.SteerRelease();
  EXPECT_EQ(system.steering(), 0.0f);
  frames(1, 0.2f);  // a long frame: t = 2, taken as 1, full lock at once
  system.Steer(true);
  EXPECT_EQ(system.steering(), 1.0f);
  frames(1, frame);
  EXPECT_EQ(drive.steer(), 1.0f) << "the button layout keeps the steering between calls";
}

TEST_F(InputSystemTest, WhilePausedNeitherSteeringNorTiltMoves) {
  InputSystem& system = makeInput(3);
  input.setAcceleration({0.05f, 0, 0});
  frames(3, frame);
  const glm::vec3 tilt = system.smoothedTilt();
  ASSERT_GT(tilt.x, 0.0f);
  world.time().timeScale = 0.0f;
  input.setAcceleration({-0.5f, 0, 0});
  frames(10, frame);
  EXPECT_EQ(system.smoothedTilt(), tilt);
  system.Steer(false);
  EXPECT_EQ(system.smoothedTilt(), tilt);
  EXPECT_FLOAT_EQ(system.steering(), tilt.x * 10.0f);
}

TEST_F(InputSystemTest, TiltFollowsAHeldReadingWithALag) {
  InputSystem& system = makeInput(3);
  input.setAcceleration({0.05f, -0.9f, 0.3f});
  frames(1, frame);  // start-up; the controller is found at the end of this frame
  EXPECT_EQ(system.smoothedTilt(), glm::vec3(0.0f));
  // Each frame closes a thirtieth of the remaining gap (frame time 1/60 over 0.5 s).
  const glm::vec3 reading(0.05f, -0.9f, 0.3f);
  for (int n = 1; n <= 90; ++n) {
    frames(1, frame);
    const float remaining = std::pow(29.0f / 30.0f, static_cast<float>(n));
    const glm::vec3 expected = reading * (1.0f - remaining);
    ASSERT_NEAR(system.smoothedTilt().x, expected.x, 1e-5f) << "frame " << n;
    ASSERT_NEAR(system.smoothedTilt().y, expected.y, 1e-4f) << "frame " << n;
    ASSERT_NEAR(system.smoothedTilt().z, expected.z, 1e-4f) << "frame " << n;
    ASSERT_NEAR(system.steering(), std::fmin(expected.x * 10.0f, 1.0f), 1e-4f);
  }
  EXPECT_NEAR(system.smoothedTilt().x, 0.05f * (1.0f - std::pow(29.0f / 30.0f, 90.0f)), 1e-5f);
}

TEST_F(InputSystemTest, TiltGainSaturatesAtATenthOfGravity) {
  struct Case {
    float sideways;
    float steering;
  };
  const Case cases[] = {{0.1f, 1.0f}, {-0.1f, -1.0f}, {0.05f, 0.5f}, {-0.02f, -0.2f}, {0.7f, 1.0f}, {0, 0}};
  InputSystem& system = makeInput(3);
  system.accelSmooth = 0.001f;  // shorter than a frame: the smoothed reading is the reading
  frames(1, frame);
  for (const Case& c : cases) {
    input.setAcceleration({c.sideways, 0.2f, -0.4f});
    frames(1, frame);
    EXPECT_NEAR(system.smoothedTilt().x, c.sideways, 1e-7f);
    EXPECT_NEAR(system.smoothedTilt().z, -0.4f, 1e-7f);
    EXPECT_NEAR(system.steering(), c.steering, 1e-6f) << c.sideways;
    EXPECT_NEAR(drive.steer(), c.steering, 1e-6f);
  }
}

TEST_F(InputSystemTest, ZeroSmoothingTimeFollowsAtOnceAndStaysFiniteWhilePaused) {
  InputSystem& system = makeInput(3);
  system.accelSmooth = 0.0f;
  input.setAcceleration({0.03f, 0, 0});
  frames(2, frame);
  EXPECT_NEAR(system.steering(), 0.3f, 1e-6f);
  world.time().timeScale = 0.0f;  // frame time 0 over smoothing time 0
  frames(2, frame);
  EXPECT_TRUE(std::isfinite(system.smoothedTilt().x));
  EXPECT_NEAR(system.steering(), 0.3f, 1e-6f);
  EXPECT_NEAR(drive.steer(), 0.3f, 1e-6f);
}

TEST_F(InputSystemTest, ReverseToggledWhileThrottleHeldKeepsTheDirectionUntilPressedAgain) {
  InputSystem& system = makeInput();
  indicator.picture = "reverse-off";
  frames(1, frame);
  system.Throttle();
  system.ToggleReversing();
  EXPECT_TRUE(system.reverse());
  EXPECT_EQ(indicator.picture, "reverse-on");
  frames(1, frame);
  EXPECT_EQ(drive.throttle(), 1.0f);
  system.Throttle();
  frames(1, frame);
  EXPECT_EQ(drive.throttle(), -1.0f);
  system.ToggleReversing();
  EXPECT_EQ(indicator.picture, "reverse-off");
  frames(1, frame);
  EXPECT_EQ(drive.throttle(), -1.0f);
  system.ThrottleRelease();
  system.Throttle();
  frames(1, frame);
  EXPECT_EQ(drive.throttle(), 1.0f);
}

TEST_F(InputSystemTest, TheWheelLayoutFollowsTheWheelAsItSpringsBack) {
  InputSystem& system = makeInput(0);
  turnDialQuarterRight();
  frames(2, frame);
  EXPECT_NEAR(drive.steer(), 0.2f, 1e-5f);
  dial.release();
  frames(1, 0.1f);  // springs back 60 degrees in a tenth of a second
  frames(1, frame);
  EXPECT_LT(system.steering(), 0.2f);
  frames(30, frame);
  EXPECT_EQ(system.steering(), 0.0f);
  EXPECT_EQ(drive.steer(), 0.0f);
}

}  // namespace
}  // namespace driving_test
