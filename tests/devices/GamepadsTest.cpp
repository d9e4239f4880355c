// Gamepads, wheels and pedals as SDL reports them: SDL's virtual joysticks stand in for the devices
// and SDL's own events carry what they do, with the dummy video driver (no display needed).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/devices/Gamepads.h"
#include "app/leveldriver/LevelDriver.h"
#include "driving/InputSystem.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/kit/ForkPlatform.h"
#include "platform/kit/KeyBindings.h"
#include "platform/kit/SteerDial.h"
#include "platform/kit/VehicleDrive.h"

namespace devices_test {
namespace {

using ui::FocusStep;

// Kept at file scope because SDL calls back a plain function and the device description passes it
// no user data. It outlives a test, so the fixture sets it back to zero.
int rumbles = 0;
// Counts the call whatever strengths SDL passes, and returns 0, which SDL takes as success.
int countRumble(void*, Uint16, Uint16) {
  ++rumbles;
  return 0;
}

// Each helper changes a virtual device and then pumps, so SDL's events have reached the pads
// before the next check. Drive commands can be read straight after that; key states in the input
// are read after a world step.
class GamepadsTest : public ::testing::Test {
 protected:
  GamepadsTest() {
    // Set before the pads exist, as SDL reads the driver's name when its video starts.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    pads = std::make_unique<app::Gamepads>();
    // Hands on whatever SDL queued while starting, so a test begins with an empty queue.
    pump();
    rumbles = 0;
  }
  // Devices go first, because detaching pumps events through the pads and so needs them alive. The
  // loop ends because each detach takes its id off the list.
  ~GamepadsTest() override {
    while (!attached.empty()) detach(attached.back());
    pads.reset();
  }

  // A virtual device; its instance id. A pad has every axis and button of SDL's game controller.
  SDL_JoystickID attach(SDL_JoystickType type, const char* name, int axes = 0, bool canRumble = false) {
    // Zeroed, so the callbacks left unset stay null.
    SDL_VirtualJoystickDesc desc{};
    // SDL refuses a description whose version does not match.
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = static_cast<Uint16>(type);
    const bool pad = type == SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // For a pad the axis count passed in is ignored: SDL's full set is used, so its axis and
    // button constants can serve as raw indices.
    desc.naxes = static_cast<Uint16>(pad ? SDL_CONTROLLER_AXIS_MAX : axes);
    desc.nbuttons = static_cast<Uint16>(pad ? SDL_CONTROLLER_BUTTON_MAX : 4);
    desc.name = name;
    // Without this callback SDL reports the device as unable to rumble.
    if (canRumble) desc.Rumble = countRumble;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(index, 0) << SDL_GetError();
    // The index shifts as devices come and go; the instance id stays with the device, so that is
    // what the tests keep.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    attached.push_back(id);
    // The pads must see the device arrive before a test can use it: looking up a joystick by
    // instance id finds opened ones only.
    pump();
    return id;
  }
  // SDL detaches by index, so the id is looked up again among the devices present now. The id
  // comes by value, so erasing it from the list is fine even when the caller passed the list's
  // last entry.
  void detach(SDL_JoystickID id) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    std::erase(attached, id);
    pump();
  }
  void axis(SDL_JoystickID id, int which, Sint16 value) {
    // This only stores the reading. The polling in the pump makes SDL update the device and queue
    // the motion event.
    SDL_JoystickSetVirtualAxis(SDL_JoystickFromInstanceID(id), which, value);
    pump();
  }
  void button(SDL_JoystickID id, int which, bool down) {
    SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(id), which, down ? 1 : 0);
    pump();
  }
  void pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) pads->handle(event, input);
  }
  // The wheel setup is read from the preferences on each call, so a choice a test stores counts at
  // the next reading.
  kit::DriveCommands driving() { return pads->driving(kit::WheelSetup::stored(world.prefs())); }

  engine::World world;
  // The world owns the input; this reference relies on the world being declared before it.
  input::Input& input = world.install(std::make_unique<input::Input>());
  std::unique_ptr<app::Gamepads> pads;
  std::vector<SDL_JoystickID> attached;
};

TEST_F(GamepadsTest, APadDrivesWithItsStickTriggersAndButtons) {
  const SDL_JoystickID pad = attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER, "Test Pad");
  ASSERT_EQ(pads->count(), 1u);
  EXPECT_FALSE(pads->isWheel(0));
  // A trigger's raw range runs from the axis minimum, released, to its maximum, so an untouched
  // axis at 0 would count as half pressed if taken at its word.
  EXPECT_EQ(driving().forward, 0.0f) << "triggers that read half-way until first moved are at rest";
  EXPECT_EQ(driving().back, 0.0f);

  axis(pad, SDL_CONTROLLER_AXIS_LEFTX, 16384);
  kit::DriveCommands half = driving();
  EXPECT_TRUE(half.steerFromAxis);
  // 16384 is half of the range. A dead zone of 0.2 with the rest stretched to full scale gives
  // (0.5 - 0.2) / 0.8 = 0.375.
  EXPECT_NEAR(half.steer, 0.375f, 0.01f) << "half a push past the dead zone steers partly";
  axis(pad, SDL_CONTROLLER_AXIS_LEFTX, -32768);
  EXPECT_FLOAT_EQ(driving().steer, -1.0f);
  // 3000 / 32768 is about 0.09, too small a push to steer.
  axis(pad, SDL_CONTROLLER_AXIS_LEFTX, 3000);
  EXPECT_EQ(driving().steer, 0.0f) << "a stick resting off centre";

  axis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
  EXPECT_FLOAT_EQ(driving().forward, 1.0f);
  // The right trigger is still fully pulled here: the two pedals are separate commands and do not
  // cancel each other.
  axis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MAX);
  EXPECT_FLOAT_EQ(driving().back, 1.0f);
  axis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
  EXPECT_EQ(driving().forward, 0.0f);

  // Pointers to members let one loop check that each button sets its own command while down and
  // clears it when let go.
  const struct {
    SDL_GameControllerButton button;
    bool kit::DriveCommands::*command;
  } buttons[] = {{SDL_CONTROLLER_BUTTON_X, &kit::DriveCommands::handBrake},
                 {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, &kit::DriveCommands::forksUp},
                 {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, &kit::DriveCommands::forksDown},
                 {SDL_CONTROLLER_BUTTON_Y, &kit::DriveCommands::horn}};
  for (const auto& b : buttons) {
    SCOPED_TRACE(SDL_GameControllerGetStringForButton(b.button));
    button(pad, b.button, true);
    EXPECT_TRUE(driving().*b.command);
    button(pad, b.button, false);
    EXPECT_FALSE(driving().*b.command);
  }

  // The stick still rests at 3000 from above, so the steer read here comes from the d-pad alone.
  button(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  EXPECT_EQ(driving().steer, 1.0f);
  EXPECT_FALSE(driving().steerFromAxis) << "the d-pad steers like the keys, step by step";
}

TEST_F(GamepadsTest, StartAndBAreTheBackKey) {
  const SDL_JoystickID pad = attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER, "Test Pad");
  for (SDL_GameControllerButton back : {SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_B}) {
    SCOPED_TRACE(SDL_GameControllerGetStringForButton(back));
    button(pad, back, true);
    // The press shows in the input only once the world has stepped, and so does the release below.
    world.step(0.02f);
    EXPECT_TRUE(input.pressedThisFrame("escape"));
    button(pad, back, false);
    world.step(0.02f);
    EXPECT_TRUE(input.releasedThisFrame("escape"));
  }
  // Two buttons share one key, so letting go of the first must not release it. All three changes
  // fall before a single step.
  button(pad, SDL_CONTROLLER_BUTTON_START, true);
  button(pad, SDL_CONTROLLER_BUTTON_B, true);
  button(pad, SDL_CONTROLLER_BUTTON_START, false);
  world.step(0.02f);
  EXPECT_TRUE(input.held("escape")) << "B still holds it";
}

TEST_F(GamepadsTest, ThePadsDPadStickAndAWorkTheMenus) {
  const SDL_JoystickID pad = attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER, "Test Pad");
  for (auto b :
       {SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_A}) {
    // Press and release both come before the steps are taken: they wait in order, and a release
    // adds none.
    button(pad, b, true);
    button(pad, b, false);
  }
  EXPECT_EQ(pads->takeMenuSteps(),
            (std::vector<FocusStep>{FocusStep::down, FocusStep::right, FocusStep::press}));
  EXPECT_TRUE(pads->takeMenuSteps().empty());

  // SDL's vertical axis is negative upwards.
  axis(pad, SDL_CONTROLLER_AXIS_LEFTY, -30000);  // pushed up
  EXPECT_EQ(pads->takeMenuSteps(), std::vector<FocusStep>{FocusStep::up});
  EXPECT_TRUE(pads->takeMenuSteps().empty()) << "held out, one step";
  // Coming back to the centre makes no step itself but readies the stick for the next push.
  axis(pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
  EXPECT_TRUE(pads->takeMenuSteps().empty());
  axis(pad, SDL_CONTROLLER_AXIS_LEFTX, -30000);
  EXPECT_EQ(pads->takeMenuSteps(), std::vector<FocusStep>{FocusStep::left}) << "back in and out again";
}

TEST_F(GamepadsTest, PadsPluggedInAndPulledOutWhileTheGameRuns) {
  const SDL_JoystickID first = attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER, "First Pad");
  ASSERT_EQ(pads->count(), 1u);
  button(first, SDL_CONTROLLER_BUTTON_START, true);
  world.step(0.02f);
  ASSERT_TRUE(input.held("escape"));
  // No button-up is sent by the test, so the pads must let the key go themselves; otherwise Escape
  // would stay held with nothing left to release it.
  detach(first);
  EXPECT_EQ(pads->count(), 0u);
  world.step(0.02f);
  EXPECT_FALSE(input.held("escape")) << "a key held on a pad that went is let go";
  EXPECT_EQ(driving().forward, 0.0f);

  const SDL_JoystickID second = attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER, "Second Pad");
  EXPECT_EQ(pads->count(), 1u);
  axis(second, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
  EXPECT_FLOAT_EQ(driving().forward, 1.0f) << "the new pad drives at once";
  // It arrives by the same path as a wheel would, with three axes, and is turned away by its kind.
  attach(SDL_JOYSTICK_TYPE_FLIGHT_STICK, "Flight Stick", 3);
  EXPECT_EQ(pads->count(), 1u) << "no driving device";
}

TEST_F(GamepadsTest, ACrashRumblesThePadsThatCan) {
  attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER, "Rumble Pad", 0, true);
  attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER, "Still Pad");
  // Asks both pads; only the first has the callback, so the count is 1.
  pads->rumble();
  EXPECT_EQ(rumbles, 1);
}

TEST_F(GamepadsTest, AWheelSteersAtFullLockAndItsPedalsCountByTheirTravel) {
  const SDL_JoystickID wheel = attach(SDL_JOYSTICK_TYPE_WHEEL, "Test Wheel", 3);
  ASSERT_EQ(pads->count(), 1u);
  EXPECT_TRUE(pads->isWheel(0));
  EXPECT_EQ(driving().forward, 0.0f) << "a pedal axis reading 0 (half-way) until first moved";

  // A wheel has no dead zone: 16384 gives 0.5 here, where a pad's stick gives 0.375.
  const struct {
    Sint16 reading;
    float steer;
  } steering[] = {{32767, 1.0f}, {-32768, -1.0f}, {16384, 0.5f}, {0, 0.0f}};
  for (const auto& c : steering) {
    axis(wheel, 0, c.reading);
    EXPECT_NEAR(driving().steer, c.steer, 0.01f) << c.reading;
    EXPECT_TRUE(driving().steerFromAxis || c.steer == 0.0f);
  }

  // Travel is (reading + 1) / 2 on a -1 to 1 scale: 16384 gives (0.5 + 1) / 2 = 0.75. The first
  // row moves the pedals, so the 0 in the second row counts as half-way and no longer as
  // untouched.
  const struct {
    Sint16 reading;
    float travel;
  } pedal[] = {{-32768, 0.0f}, {0, 0.5f}, {16384, 0.75f}, {32767, 1.0f}};
  for (const auto& c : pedal) {
    axis(wheel, 1, c.reading);
    axis(wheel, 2, c.reading);
    EXPECT_NEAR(driving().forward, c.travel, 0.01f) << c.reading;
    EXPECT_NEAR(driving().back, c.travel, 0.01f) << c.reading;
  }

  // The player's choice: axis 2 throttles and rests at the top, the wheel turns the other way.
  kit::WheelSetup setup = kit::WheelSetup::stored(world.prefs());
  // The choices must reach the preferences, since the driving helper reads the setup from there
  // and not from this object.
  setup.choose(kit::WheelRole::throttle, 2, world.prefs());
  setup.invert(kit::WheelRole::throttle, true, world.prefs());
  setup.choose(kit::WheelRole::brake, kit::WheelAxisChoice::none, world.prefs());
  setup.invert(kit::WheelRole::steer, true, world.prefs());
  axis(wheel, 0, 16384);
  // Fully pressed, yet the brake must read 0, as no axis is assigned to it any more.
  axis(wheel, 1, 32767);
  axis(wheel, 2, -32768);
  EXPECT_NEAR(driving().steer, -0.5f, 0.01f);
  EXPECT_FLOAT_EQ(driving().forward, 1.0f);
  EXPECT_EQ(driving().back, 0.0f);

  // These are the device's own readings, before the player's choices: axis 0 shows 0.5 while the
  // steer is -0.5, and axis 2 shows -1 while the throttle is full.
  const input::DeviceAxes shown = pads->axes();
  EXPECT_EQ(shown.name, "Test Wheel");
  ASSERT_EQ(shown.values.size(), 3u);
  EXPECT_NEAR(shown.values[0], 0.5f, 0.01f);
  EXPECT_FLOAT_EQ(shown.values[2], -1.0f);
}

TEST_F(GamepadsTest, AWheelMappedThroughTheConfigVariableTakesItsMapping) {
  // The wheel's id, then SDL's game-controller layer started again with a mapping for it.
  SDL_JoystickID wheel = attach(SDL_JOYSTICK_TYPE_WHEEL, "Mapped Wheel", 3);
  char guid[64];
  SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(SDL_JoystickFromInstanceID(wheel)), guid, sizeof guid);
  detach(wheel);
  pads.reset();
  // As SDL's database writes ids: without the checksum of the name (the id's third and fourth bytes).
  std::string id(guid);
  // Two hex digits make a byte, so the third and fourth bytes are characters 4 to 7.
  id.replace(4, 4, "0000");
  const std::string mapping =
      id + ",Mapped Wheel,a:b0,b:b1,x:b2,start:b3,leftx:a0,righttrigger:a1,lefttrigger:a2";
  // SDL reads the variable when its controller layer starts, so it is set before the new pads are
  // made.
  SDL_setenv("SDL_GAMECONTROLLERCONFIG", mapping.c_str(), 1);
  pads = std::make_unique<app::Gamepads>();
  // The mapping is already loaded; the environment outlasts the test, so the variable is replaced
  // to keep the mapping from later ones.
  SDL_setenv("SDL_GAMECONTROLLERCONFIG", "", 1);
  pump();
  // Attached afresh, the device has a new instance id.
  wheel = attach(SDL_JOYSTICK_TYPE_WHEEL, "Mapped Wheel", 3);
  ASSERT_EQ(pads->count(), 1u);
  EXPECT_TRUE(pads->isWheel(0));

  // Half a turn gives -0.5, with no pad's dead zone, although SDL now treats the device as a game
  // controller.
  axis(wheel, 0, -16384);
  axis(wheel, 1, 32767);
  EXPECT_NEAR(driving().steer, -0.5f, 0.01f) << "the wheel axis at the wheel's lock";
  EXPECT_FLOAT_EQ(driving().forward, 1.0f) << "the mapping's trigger";
  button(wheel, 2, true);
  EXPECT_TRUE(driving().handBrake) << "a mapped wheel's buttons work as a pad's";
  button(wheel, 0, true);
  EXPECT_EQ(pads->takeMenuSteps(), std::vector<FocusStep>{FocusStep::press});

  kit::WheelSetup setup = kit::WheelSetup::stored(world.prefs());
  // Axis 2 is the left trigger in the mapping, and axis 0 is still at -16384, so a full right
  // steer can only come from the chosen axis.
  setup.choose(kit::WheelRole::steer, 2, world.prefs());
  axis(wheel, 2, 32767);
  EXPECT_FLOAT_EQ(driving().steer, 1.0f) << "the player's choice of axis wins over the mapping";
}

TEST_F(GamepadsTest, TheWheelTurnsTheOnScreenWheelAndThePadWorksTheForks) {
  // A level as the window drives it: the devices' commands through the level driver.
  kit::VehicleDrive& drive = world.createObject("Truck").add<kit::VehicleDrive>();
  kit::ForkPlatform& forks = world.createObject("Forks").add<kit::ForkPlatform>();
  kit::SteerDial& dial = world.createObject("SteeringWheel").add<kit::SteerDial>();
  engine::SceneObject& holder = world.createObject("Input");
  // Switched off while the component is added, so its steering wheel is set before the object
  // becomes active.
  holder.setActive(false);
  holder.add<InputSystem>().steeringWheel = dial;
  holder.setActive(true);
  app::LevelDriver driver;
  auto frame = [&] {
    // Commands go in before the step, so the step works with this frame's readings.
    driver.apply(world, pads->driving(kit::WheelSetup::stored(world.prefs())));
    world.step(1.0f / 60.0f);
  };
  frame();
  frame();
  const SDL_JoystickID wheel = attach(SDL_JOYSTICK_TYPE_WHEEL, "Test Wheel", 3);
  const SDL_JoystickID pad = attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER, "Test Pad");
  // -24576 / 32768 = -0.75. The pad's centred stick must not override it.
  axis(wheel, 0, -24576);  // three quarters to the left
  button(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
  const float low = forks.height();
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_NEAR(dial.angle(), -0.75f * dial.maximumAngle, 1.0f);
  EXPECT_NEAR(drive.steer(), -0.75f, 0.01f);
  EXPECT_GT(forks.height(), low);
  axis(wheel, 0, 0);
  button(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false);
  // One frame carries the release through before the height is noted; the three after it must not
  // change it at all.
  frame();
  const float raised = forks.height();
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_FALSE(dial.held());
  EXPECT_EQ(forks.height(), raised);
}

}  // namespace
}  // namespace devices_test
