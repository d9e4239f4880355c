// Driving from the keyboard: through the level's driver input where there is one (reverse chosen by
// the key), straight to the truck's controller otherwise; keys nobody holds leave the commands alone.

#include <gtest/gtest.h>

#include <memory>

#include "app/window/core/KeyboardDriver.h"
#include "core/Vocabulary.h"
#include "driving/InputSystem.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/kit/SteerDial.h"
#include "platform/kit/VehicleDrive.h"

namespace windowcore_test {
namespace {

// Sixty steps to the second, so 10 frames are a sixth of a second and 120 frames are two.
constexpr float frame = 1.0f / 60.0f;

// One truck in a world of its own, with the keys applied to it by hand. `world` must stay the
// first member: `input` and `drive` are references to things made in it while the struct is being
// initialised.
struct Level {
  engine::World world;
  engine::Input& input = world.install(std::make_unique<engine::Input>());
  engine::VehicleDrive& drive = world.createObject("Truck").addComponent<engine::VehicleDrive>();
  app::KeyboardDriver keys;

  void press(std::initializer_list<const char*> names, bool down) {
    for (const char* name : names) keys.setKey(name, down);
  }
  // The keys go in before the step, so a key pressed since the last frame already counts in the
  // step that follows.
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      keys.apply(world);
      world.step(frame);
    }
  }
};

TEST(KeyboardDriverTest, WithoutDriverInputKeysCommandTheTruck) {
  Level level;
  const struct {
    std::initializer_list<const char*> held;
    float throttle;
    float steer;
    bool handBrake;
  } cases[] = {
      {{"w"}, 1.0f, 0.0f, false},           {{"up"}, 1.0f, 0.0f, false},   {{"s"}, -1.0f, 0.0f, false},
      {{"w", "s"}, 0.0f, 0.0f, false},      {{"a"}, 0.0f, -1.0f, false},   {{"right"}, 0.0f, 1.0f, false},
      {{"up", "left"}, 1.0f, -1.0f, false}, {{"space"}, 0.0f, 0.0f, true},
  };
  // All rows run on the same truck, so each must let its keys go again; otherwise a held key would
  // leak into the next row. Opposite keys cancel: W gives +1, S gives -1, together 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(*c.held.begin());
    level.press(c.held, true);
    level.frames(1);
    EXPECT_EQ(level.drive.throttle(), c.throttle);
    EXPECT_EQ(level.drive.steer(), c.steer);
    EXPECT_EQ(level.drive.handBrake(), c.handBrake);
    level.press(c.held, false);
    // The drive keeps the last command it was given, so the frame after the release has to send
    // zeros.
    level.frames(1);
    EXPECT_EQ(level.drive.throttle(), 0.0f) << "let go, the truck coasts";
    EXPECT_EQ(level.drive.steer(), 0.0f);
    EXPECT_FALSE(level.drive.handBrake());
  }
}

TEST(KeyboardDriverTest, IdleKeysLeaveOtherCommandsAlone) {
  Level level;
  level.drive.drive(0.5f, -0.25f, false);  // an on-screen control or an autopilot drives
  level.frames(3);
  EXPECT_EQ(level.drive.throttle(), 0.5f);
  EXPECT_EQ(level.drive.steer(), -0.25f);
}

TEST(KeyboardDriverTest, DriverInputTakesTheKeysAsItsButtons) {
  Level level;
  // Chosen before the driver input is made, so the setting is there from its first frame on.
  level.world.prefs().setInt(Keys::controlType, 1);  // steer buttons
  auto& system = level.world.createObject("Input").addComponent<InputSystem>();
  level.frames(2);  // it finds the truck at the end of its first frame

  level.press({"down"}, true);
  level.frames(2);
  EXPECT_TRUE(system.reverse());
  EXPECT_EQ(level.drive.throttle(), -1.0f);
  level.press({"down"}, false);
  level.press({"up", "d"}, true);
  level.frames(2);
  EXPECT_FALSE(system.reverse()) << "forward takes reverse off again";
  EXPECT_EQ(level.drive.throttle(), 1.0f);
  EXPECT_GT(level.drive.steer(), 0.0f) << "steered right in steps";
  level.press({"up", "d"}, false);
  level.press({"space"}, true);
  level.frames(2);
  EXPECT_EQ(level.drive.throttle(), 0.0f);
  EXPECT_EQ(level.drive.steer(), 0.0f);
  EXPECT_TRUE(level.drive.handBrake());
  level.press({"space"}, false);
  level.frames(2);
  EXPECT_FALSE(level.drive.handBrake());
}

TEST(KeyboardDriverTest, InTheWheelLayoutKeysTurnTheOnScreenWheel) {
  Level level;
  engine::SteerDial& wheel = level.world.createObject("SteeringWheel").addComponent<engine::SteerDial>();
  engine::SceneObject& holder = level.world.createObject("Input");
  holder.setActive(false);  // fields first, then it wakes, as a scene file does it
  auto& system = holder.addComponent<InputSystem>();
  system.steeringWheel = wheel;
  holder.setActive(true);
  level.frames(2);

  level.press({"right"}, true);
  // More than 45 degrees in 10 frames means the wheel turns faster than 270 degrees a second on
  // average.
  level.frames(10);
  EXPECT_TRUE(wheel.held());
  EXPECT_GT(wheel.angle(), 45.0f);
  EXPECT_NEAR(level.drive.steer(), wheel.value(), 1e-6f) << "the truck steers by the wheel";
  level.frames(120);
  EXPECT_FLOAT_EQ(wheel.angle(), wheel.maximumAngle) << "held on, the wheel stops at full lock";
  // Right is released and left pressed with no frame between, so the driver must turn the wheel
  // back without passing through an idle frame.
  level.press({"right"}, false);
  level.press({"left"}, true);
  level.frames(1);
  EXPECT_LT(wheel.angle(), wheel.maximumAngle);
  level.press({"left"}, false);
  level.frames(1);
  EXPECT_FALSE(wheel.held()) << "let go, it springs back by itself";
  level.frames(120);
  EXPECT_EQ(wheel.angle(), 0.0f);

  // A finger on the wheel keeps it: the keys do not take it over.
  ASSERT_TRUE(wheel.press({0, 100}));
  // The finger took hold of the wheel first, so five frames of the left key must leave the angle
  // at 0.
  level.press({"left"}, true);
  level.frames(5);
  EXPECT_EQ(wheel.angle(), 0.0f);
}

}  // namespace
}  // namespace windowcore_test
