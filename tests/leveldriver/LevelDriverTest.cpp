// Driving the level from the keyboard and the game devices: through the level's driver input where
// there is one (reverse chosen by the key or the brake pedal), straight to the truck's controller
// otherwise; commands nobody gives leave the truck alone.

#include <gtest/gtest.h>

#include <memory>

#include "app/leveldriver/LevelDriver.h"
#include "core/Vocabulary.h"
#include "driving/InputSystem.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/kit/KeyBindings.h"
#include "platform/kit/SteerDial.h"
#include "platform/kit/VehicleDrive.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Button.h"

namespace leveldriver_test {
namespace {

// The tests put key names or device commands into a Level, run whole frames, and read what reached
// the truck's drive component. Within a frame the keys' commands and the device's are added
// together, the driver applies the sum, and only then does the world step. With no InputSystem in
// the world the commands go straight to the truck; with one they work its pedals, steer buttons or
// on-screen wheel, and the truck follows those. Held keys and device values persist between frames
// until a test changes them, so later checks in a test build on the state left by earlier ones.
constexpr float frame = 1.0f / 60.0f;

struct Level {
  engine::World world;
  // `world` has to stay declared first: members are initialised in declaration order, and this
  // line and the next both call into it.
  input::Input& input = world.install(std::make_unique<input::Input>());
  kit::VehicleDrive& drive = world.createObject("Truck").add<kit::VehicleDrive>();
  app::LevelDriver driver;
  kit::KeyBindings bindings;  // the defaults
  kit::DriveCommands device;  // what a pad or a wheel asks for besides the keys

  void press(std::initializer_list<const char*> names, bool down) {
    for (const char* name : names) driver.setKey(name, down);
  }
  // The key commands are worked out afresh in each frame, so a rebinding or a released key counts
  // from the next frame on. The driver applies them before the step so that the components see
  // them in that same frame.
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      kit::DriveCommands commands = driver.keyCommands(bindings);
      commands += device;
      driver.apply(world, commands);
      world.step(frame);
    }
  }
  // The level's driver input, started; in the wheel layout with `wheel`.
  InputSystem& driverInput(kit::SteerDial* wheel = nullptr) {
    // Written before the system is added, so the choice is in place whenever the system reads it.
    // With a wheel the preference keeps its default.
    if (!wheel) world.prefs().setInt(Keys::controlType, 1);  // steer buttons
    engine::SceneObject& holder = world.createObject("Input");
    holder.setActive(false);  // fields first, then it wakes, as a scene file does it
    auto& system = holder.add<InputSystem>();
    if (wheel) system.steeringWheel = *wheel;
    holder.setActive(true);
    frames(2);  // it finds the truck at the end of its first frame
    return system;
  }
};

// All cases share one Level, so each lets its keys go and runs a frame before the next begins.
TEST(LevelDriverTest, WithoutDriverInputKeysCommandTheTruck) {
  Level level;
  const struct {
    // Each list needs at least one key, since the trace below names a case by its first.
    std::initializer_list<const char*> held;
    float throttle;
    float steer;
    bool handBrake;
  } cases[] = {
      {{"w"}, 1.0f, 0.0f, false},           {{"up"}, 1.0f, 0.0f, false},   {{"s"}, -1.0f, 0.0f, false},
      {{"w", "s"}, 0.0f, 0.0f, false},      {{"a"}, 0.0f, -1.0f, false},   {{"right"}, 0.0f, 1.0f, false},
      {{"up", "left"}, 1.0f, -1.0f, false}, {{"space"}, 0.0f, 0.0f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(*c.held.begin());
    level.press(c.held, true);
    level.frames(1);
    EXPECT_EQ(level.drive.throttle(), c.throttle);
    EXPECT_EQ(level.drive.steer(), c.steer);
    EXPECT_EQ(level.drive.handBrake(), c.handBrake);
    level.press(c.held, false);
    // The release has to send one neutral command: the truck keeps the last values it was given,
    // so a driver that just fell silent would leave it driving.
    level.frames(1);
    EXPECT_EQ(level.drive.throttle(), 0.0f) << "let go, the truck coasts";
    EXPECT_EQ(level.drive.steer(), 0.0f);
    EXPECT_FALSE(level.drive.handBrake());
  }
}

// The counterpart of letting go: with no key pressed beforehand, three idle frames must not
// overwrite what someone else set.
TEST(LevelDriverTest, IdleKeysLeaveOtherCommandsAlone) {
  Level level;
  level.drive.drive(0.5f, -0.25f, false);  // an on-screen control or an autopilot drives
  level.frames(3);
  EXPECT_EQ(level.drive.throttle(), 0.5f);
  EXPECT_EQ(level.drive.steer(), -0.25f);
}

TEST(LevelDriverTest, DriverInputTakesTheKeysAsItsButtons) {
  Level level;
  auto& system = level.driverInput();

  level.press({"down"}, true);
  level.frames(2);
  EXPECT_TRUE(system.reverse());
  EXPECT_EQ(level.drive.throttle(), -1.0f);
  level.press({"down"}, false);
  // Both changes happen before a frame runs, so the system goes from the reverse pedal to the
  // forward one without an idle frame between.
  level.press({"up", "d"}, true);
  level.frames(2);
  EXPECT_FALSE(system.reverse()) << "forward takes reverse off again";
  EXPECT_EQ(level.drive.throttle(), 1.0f);
  EXPECT_GT(level.drive.steer(), 0.0f) << "steered right in steps";
  level.press({"up", "d"}, false);
  level.press({"space"}, true);
  // Two frames are enough for the steering to come back to exactly zero as well.
  level.frames(2);
  EXPECT_EQ(level.drive.throttle(), 0.0f);
  EXPECT_EQ(level.drive.steer(), 0.0f);
  EXPECT_TRUE(level.drive.handBrake());
  level.press({"space"}, false);
  level.frames(2);
  EXPECT_FALSE(level.drive.handBrake());
}

TEST(LevelDriverTest, InTheWheelLayoutKeysTurnTheOnScreenWheel) {
  Level level;
  kit::SteerDial& wheel = level.world.createObject("SteeringWheel").add<kit::SteerDial>();
  level.driverInput(&wheel);

  level.press({"right"}, true);
  level.frames(10);
  EXPECT_TRUE(wheel.held());
  EXPECT_GT(wheel.angle(), 45.0f);
  EXPECT_NEAR(level.drive.steer(), wheel.value(), 1e-6f) << "the truck steers by the wheel";
  // 120 frames are two seconds, well past the time needed to reach the lock, so this checks the
  // limit and not the speed.
  level.frames(120);
  EXPECT_FLOAT_EQ(wheel.angle(), wheel.maximumAngle) << "held on, the wheel stops at full lock";
  level.press({"right"}, false);
  // Swapped without a frame between, so the wheel turns back under the keys from full lock instead
  // of being let go first.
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
  // The finger took the wheel at angle 0. Ten frames of a key turned it past 45 degrees above, so
  // five would show clearly if the keys still had a say.
  level.press({"left"}, true);
  level.frames(5);
  EXPECT_EQ(wheel.angle(), 0.0f);
}

TEST(LevelDriverTest, TheKeysAreThePlayersOwn) {
  Level level;
  prefs::PrefStore store;
  ASSERT_TRUE(level.bindings.bind(kit::KeyAction::drive, "i", store));
  ASSERT_TRUE(level.bindings.bind(kit::KeyAction::horn, "a", store));
  level.press({"w", "a"}, true);
  level.frames(1);
  EXPECT_EQ(level.drive.throttle(), 0.0f) << "W drives no more";
  EXPECT_EQ(level.drive.steer(), 0.0f) << "A sounds the horn now";
  // W and A are still down from before. Two keys for forward together give 1, not 2.
  level.press({"up", "i"}, true);
  level.frames(1);
  EXPECT_EQ(level.drive.throttle(), 1.0f);
}

TEST(LevelDriverTest, AnAxisPutsTheOnScreenWheelAtItsAngleAtOnce) {
  Level level;
  kit::SteerDial& wheel = level.world.createObject("SteeringWheel").add<kit::SteerDial>();
  level.driverInput(&wheel);
  level.device.steerFromAxis = true;
  // The jump from -1 to 1 is from lock to lock in a single frame, where a key turns the wheel
  // gradually.
  for (float steer : {0.5f, -1.0f, 1.0f, 0.1f}) {
    SCOPED_TRACE(steer);
    level.device.steer = steer;
    level.frames(1);
    EXPECT_NEAR(wheel.angle(), steer * wheel.maximumAngle, 1e-3f) << "a full axis is full lock";
    EXPECT_NEAR(level.drive.steer(), steer, 1e-5f);
  }
  level.device.steer = 0.0f;
  level.frames(1);
  EXPECT_FALSE(wheel.held()) << "straight ahead, the wheel is let go";
}

// The rows run in order on one system, because reverse is remembered: both pedals together cancel
// the throttle but leave reverse on, no pedal leaves it on too, and only forward alone takes it
// off. Pressed far enough, a pedal counts fully, so 0.3 back gives -1; forward at 0.1 is too
// little and 0.2 is enough.
TEST(LevelDriverTest, PedalsWorkTheDriverInputsButtonsOncePressedFarEnough) {
  Level level;
  auto& system = level.driverInput();
  const struct {
    float forward;
    float back;
    float throttle;
    bool reversing;
  } cases[] = {
      {0.1f, 0.0f, 0.0f, false},  // resting a foot on it
      {0.5f, 0.0f, 1.0f, false}, {0.0f, 0.3f, -1.0f, true}, {1.0f, 1.0f, 0.0f, true},
      {0.0f, 0.0f, 0.0f, true},  {0.2f, 0.0f, 1.0f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.forward << " / " << c.back);
    level.device.forward = c.forward;
    level.device.back = c.back;
    level.frames(1);
    EXPECT_EQ(level.drive.throttle(), c.throttle);
    EXPECT_EQ(system.reverse(), c.reversing);
  }
}

TEST(LevelDriverTest, AnAxisStepsTheSteerButtonsTowardItsSteer) {
  Level level;
  auto& system = level.driverInput();
  level.device.steerFromAxis = true;
  for (float steer : {0.5f, 0.2f, -0.6f}) {
    SCOPED_TRACE(steer);
    level.device.steer = steer;
    level.frames(30);
    // The buttons move the steering in steps, so it may overshoot by up to 0.2: for 0.5 it must
    // end between 0.5 and 0.7. Going on to 0.2 also makes it step back.
    EXPECT_GE(std::abs(system.steering()), std::abs(steer));
    EXPECT_LE(std::abs(system.steering()), std::abs(steer) + 0.2f);
    // The two checks above compare sizes only; the product is positive only when both have the
    // same sign.
    EXPECT_GT(system.steering() * steer, 0.0f) << "the stick's way";
  }
}

TEST(LevelDriverTest, WithoutDriverInputTheTruckTakesPedalsAndAxesAsTheyAre) {
  Level level;
  // No threshold here: 0.4 arrives as 0.4, where the driver input's pedal would make it 1.
  level.device = {0.4f, 0.0f, -0.3f, true};
  level.frames(1);
  EXPECT_FLOAT_EQ(level.drive.throttle(), 0.4f);
  EXPECT_FLOAT_EQ(level.drive.steer(), -0.3f);
  level.device = {0.0f, 0.25f, 0.0f, true};
  level.frames(1);
  EXPECT_FLOAT_EQ(level.drive.throttle(), -0.25f);
  // Going idle sends neutral once. The throttle set by hand afterwards survives two more idle
  // frames, which shows that neutral is not repeated.
  level.device = {};
  level.frames(1);
  EXPECT_EQ(level.drive.throttle(), 0.0f) << "let go, the truck coasts";
  level.drive.drive(0.5f, 0.0f, false);
  level.frames(2);
  EXPECT_EQ(level.drive.throttle(), 0.5f) << "and nothing more is sent";
}

TEST(LevelDriverTest, DevicesDriveALevelThatRunsOrAScreenWithoutControls) {
  const glm::vec2 screen{1920, 1080};
  Level level;
  EXPECT_TRUE(app::LevelDriver::drivesLevel(level.world, screen)) << "nothing to focus";
  // A button and no driver input is what makes this a menu; once the InputSystem exists, the same
  // button no longer matters while time runs.
  auto& play = level.world.createObject("Play").add<ui::Button>();
  EXPECT_FALSE(app::LevelDriver::drivesLevel(level.world, screen)) << "a menu: the arrows move the focus";
  level.driverInput();
  EXPECT_TRUE(app::LevelDriver::drivesLevel(level.world, screen));
  // Stopped time outweighs the driver input, so the button gets the arrows back.
  level.world.time().timeScale = 0.0f;
  EXPECT_FALSE(app::LevelDriver::drivesLevel(level.world, screen)) << "paused: the pause panel's buttons";
  level.world.time().timeScale = 1.0f;
  play.object().setActive(false);
  EXPECT_TRUE(app::LevelDriver::drivesLevel(level.world, screen));
}

}  // namespace
}  // namespace leveldriver_test
