/*
 * Turns SDL game controllers, wheels and pedal sets into driving commands, menu focus steps, a
 * held "escape" key and plain axis readings. Events passed to handle() open and close devices,
 * track the back key and queue focus steps, while driving(), takeMenuSteps() and axes() poll the
 * current positions of whatever is open. Devices share one list, so several can be used at once,
 * and each carries its own pedal watches, stick latch and back key state. A device counts as a
 * wheel or as an ordinary pad from the moment it is opened, and that choice decides which axes and
 * dead zones apply to it.
 */
#include "app/devices/Gamepads.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace app {

namespace {

// SDL axes run from -32768 to 32767, so the lowest reading divides to slightly under -1; the
// readers clamp it.
constexpr float axisRange = 32767.0f;
constexpr float stickDeadZone = 0.2f;   // a pad's stick rests somewhere in here
constexpr float wheelDeadZone = 0.01f;  // a wheel's axis noise around straight ahead
constexpr float pedalDeadZone = 0.02f;  // a pedal's noise at rest
constexpr float stickStep = 0.6f;       // the left stick pushed this far makes a focus step ...
constexpr float stickBack = 0.3f;       // ... and makes the next once it came back inside this
constexpr Uint16 rumbleLow = 0x6000;
constexpr Uint16 rumbleHigh = 0xC000;
constexpr Uint32 rumbleMilliseconds = 250;

// The buttons that work the menus, and the focus steps they make.
constexpr std::pair<SDL_GameControllerButton, ui::FocusStep> menuButtons[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, ui::FocusStep::up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, ui::FocusStep::down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, ui::FocusStep::left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, ui::FocusStep::right},
    {SDL_CONTROLLER_BUTTON_A, ui::FocusStep::press},
};

// The axes a device without a mapping uses when the player chose none.
constexpr int ownSteerAxis = 0;
constexpr int ownThrottleAxis = 1;
constexpr int ownBrakeAxis = 2;

// A stick's push past its dead zone, spread over the whole range again.
float withoutDeadZone(float value, float deadZone) {
  // Subtracting the dead zone before scaling avoids a jump at its edge: with a zone of 0.2, a push
  // of 0.2 gives 0, 0.6 gives 0.4 / 0.8 = 0.5, and 1 stays 1. The sign is put back last.
  const float size = std::abs(value);
  if (size <= deadZone) return 0.0f;
  return std::copysign((size - deadZone) / (1.0f - deadZone), value);
}

float controllerAxis(SDL_GameController* pad, SDL_GameControllerAxis axis) {
  return std::clamp(static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / axisRange, -1.0f, 1.0f);
}

// A device without a mapping has a null pad and simply reads as not pressed, so callers need no
// check of their own.
bool button(SDL_GameController* pad, SDL_GameControllerButton which) {
  return pad && SDL_GameControllerGetButton(pad, which) != 0;
}

// Devices that are no driving device at all (a flight stick, a guitar) are left alone.
bool drivesWith(SDL_JoystickType type, bool mapped) {
  switch (type) {
    case SDL_JOYSTICK_TYPE_GAMECONTROLLER:
    case SDL_JOYSTICK_TYPE_WHEEL:
    case SDL_JOYSTICK_TYPE_THROTTLE:
      return true;
    case SDL_JOYSTICK_TYPE_UNKNOWN:
      return true;  // most wheels and pedals SDL does not know
    default:
      // Any other type still gets in when SDL has a controller mapping for it, since its sticks,
      // triggers and buttons can then be read by name.
      return mapped;
  }
}

}  // namespace

// When the subsystem does not start, open() refuses every device, so the list stays empty and the
// polling methods return neutral results.
Gamepads::Gamepads() : ready_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

// Devices are closed before the subsystem shuts down. A pad owns the joystick obtained from it, so
// exactly one of the two handles is closed.
Gamepads::~Gamepads() {
  for (Device& device : devices_) {
    if (device.pad) {
      SDL_GameControllerClose(device.pad);
    } else {
      SDL_JoystickClose(device.joystick);
    }
  }
  if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// The pointer leads into the device vector: opening or closing a device may invalidate it, so it
// must not be kept.
Gamepads::Device* Gamepads::find(SDL_JoystickID id) {
  auto found = std::find_if(devices_.begin(), devices_.end(), [id](const Device& d) { return d.id == id; });
  return found == devices_.end() ? nullptr : &*found;
}

void Gamepads::open(int deviceIndex) {
  // The added event carries a device index, while later events carry an instance id. Looking up
  // the id here keeps a device announced twice from being opened twice.
  if (!ready_ || find(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
  Device device;
  if (SDL_IsGameController(deviceIndex)) {
    device.pad = SDL_GameControllerOpen(deviceIndex);
    if (device.pad) device.joystick = SDL_GameControllerGetJoystick(device.pad);
  }
  // Reached without a joystick when there is no mapping or the pad did not open; the device is
  // then read by its raw axes.
  if (!device.joystick) device.joystick = SDL_JoystickOpen(deviceIndex);
  if (!device.joystick) return;
  const SDL_JoystickType type = SDL_JoystickGetType(device.joystick);
  if (!drivesWith(type, device.pad != nullptr)) {
    SDL_JoystickClose(device.joystick);
    return;
  }
  device.id = SDL_JoystickInstanceID(device.joystick);
  // Anything without a pad is treated as a wheel, so a device that is not a wheel is sure to have
  // a pad. steering() relies on this when it reads the left stick without a null check.
  device.wheel = type == SDL_JOYSTICK_TYPE_WHEEL || type == SDL_JOYSTICK_TYPE_THROTTLE || !device.pad;
  // One watch per raw axis, in axis order, because pedal() indexes this list by axis number. Each
  // starts from the reading at the time of opening.
  for (int i = 0; i < SDL_JoystickNumAxes(device.joystick); ++i)
    device.axisWatch.emplace_back(axis(device, i));
  if (device.pad) {
    device.throttleWatch = kit::PedalWatch(controllerAxis(device.pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
    device.brakeWatch = kit::PedalWatch(controllerAxis(device.pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
  }
  devices_.push_back(std::move(device));
}

void Gamepads::close(SDL_JoystickID id, input::Input& input) {
  Device* device = find(id);
  if (!device) return;
  if (device->pad) {
    SDL_GameControllerClose(device->pad);
  } else {
    SDL_JoystickClose(device->joystick);
  }
  // The entry must be gone before the back key is worked out again, or its held flag would still
  // count. The device pointer is not usable after this.
  devices_.erase(devices_.begin() + (device - devices_.data()));
  reportEscape(input);  // a back key held on the device is let go with it
}

void Gamepads::reportEscape(input::Input& input) {
  const bool held =
      std::any_of(devices_.begin(), devices_.end(), [](const Device& d) { return d.escapeHeld; });
  // The key is the combined state of all devices and is sent only when that changes: letting go on
  // one pad while another still holds it sends nothing.
  if (held != escapeSent_) input.setKey("escape", held);
  escapeSent_ = held;
}

void Gamepads::handle(const SDL_Event& event, input::Input& input) {
  switch (event.type) {
    case SDL_JOYDEVICEADDED:
      open(event.jdevice.which);
      break;
    case SDL_JOYDEVICEREMOVED:
      close(event.jdevice.which, input);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      Device* device = find(event.cbutton.which);
      if (!device) break;
      const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
      const auto which = static_cast<SDL_GameControllerButton>(event.cbutton.button);
      if (which == SDL_CONTROLLER_BUTTON_START || which == SDL_CONTROLLER_BUTTON_B) {
        // Either of the two holds the back key down.
        const auto other =
            which == SDL_CONTROLLER_BUTTON_START ? SDL_CONTROLLER_BUTTON_B : SDL_CONTROLLER_BUTTON_START;
        // With Start and B both down, releasing one leaves the key held because the other is still
        // polled as pressed; only the second release lets it go.
        device->escapeHeld = down || button(device->pad, other);
        reportEscape(input);
      }
      for (const auto& [menuButton, step] : menuButtons)
        if (down && which == menuButton) steps_.push_back(step);
      break;
    }
    default:
      break;
  }
}

float Gamepads::axis(const Device& device, int axis) {
  if (axis < 0 || axis >= SDL_JoystickNumAxes(device.joystick)) return 0.0f;
  return std::clamp(static_cast<float>(SDL_JoystickGetAxis(device.joystick, axis)) / axisRange, -1.0f, 1.0f);
}

float Gamepads::steering(const Device& device, const kit::WheelSetup& setup) {
  const kit::WheelAxisChoice& choice = setup.choice(kit::WheelRole::steer);
  // An ordinary pad ignores the player's axis choice and inversion; those apply to wheels only.
  if (!device.wheel)
    return withoutDeadZone(controllerAxis(device.pad, SDL_CONTROLLER_AXIS_LEFTX), stickDeadZone);
  float reading = 0.0f;
  if (choice.axis != kit::WheelAxisChoice::ownLayout) {
    reading = axis(device, choice.axis);  // "none" is no axis and reads 0
  } else if (device.pad) {
    reading = controllerAxis(device.pad, SDL_CONTROLLER_AXIS_LEFTX);
  } else {
    reading = axis(device, ownSteerAxis);
  }
  // A wheel's angle stays as it is (full axis, full lock); only the noise around the middle goes.
  const float steer = kit::WheelSetup::steering(reading, choice.inverted);
  return std::abs(steer) < wheelDeadZone ? 0.0f : steer;
}

// Returns pedal travel, with anything up to the dead zone cut to 0. Unlike the stick's, the rest
// is not rescaled: 0.03 stays 0.03. The device is not const because its watches are updated by the
// reading.
float Gamepads::pedal(Device& device, kit::WheelRole role, const kit::WheelSetup& setup) {
  const bool throttle = role == kit::WheelRole::throttle;
  const kit::WheelAxisChoice& choice = setup.choice(role);
  // An axis picked by the player is a raw joystick axis, even on a wheel that has a mapping, so it
  // bypasses the trigger path below.
  const bool chosen = device.wheel && choice.axis != kit::WheelAxisChoice::ownLayout;
  float travel = 0.0f;
  if (!chosen && device.pad) {
    // SDL's mapping already turned the pedal into a trigger, 0 at rest.
    const float reading = controllerAxis(
        device.pad, throttle ? SDL_CONTROLLER_AXIS_TRIGGERRIGHT : SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    // Inversion flips the 0 to 1 trigger range, so 0.25 becomes 0.75. The watch gets the unflipped
    // reading as well, on the same scale it was started with.
    const float mapped = device.wheel && choice.inverted ? 1.0f - reading : reading;
    travel = (throttle ? device.throttleWatch : device.brakeWatch).travel(reading, mapped);
  } else {
    const int which = chosen ? choice.axis : (throttle ? ownThrottleAxis : ownBrakeAxis);
    // Covers a choice of no axis as well as a device with too few axes, such as a lone steering
    // axis with no pedals.
    if (which < 0 || which >= static_cast<int>(device.axisWatch.size())) return 0.0f;
    const float reading = axis(device, which);
    travel = device.axisWatch[static_cast<std::size_t>(which)].travel(
        reading, kit::WheelSetup::pedalTravel(reading, choice.inverted));
  }
  return travel > pedalDeadZone ? travel : 0.0f;
}

kit::DriveCommands Gamepads::driving(const kit::WheelSetup& setup) {
  kit::DriveCommands all;
  for (Device& device : devices_) {
    kit::DriveCommands commands;
    commands.forward = pedal(device, kit::WheelRole::throttle, setup);
    commands.back = pedal(device, kit::WheelRole::brake, setup);
    commands.steer = steering(device, setup);
    commands.steerFromAxis = true;
    const bool left = button(device.pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    const bool right = button(device.pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    // One direction on the D-pad replaces the stick with full lock and marks the steering as not
    // coming from an axis. Both or neither pressed leaves the axis value in place.
    if (left != right) {
      commands.steer = right ? 1.0f : -1.0f;
      commands.steerFromAxis = false;
    }
    commands.handBrake = button(device.pad, SDL_CONTROLLER_BUTTON_X);
    commands.forksUp = button(device.pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    commands.forksDown = button(device.pad, SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    commands.horn = button(device.pad, SDL_CONTROLLER_BUTTON_Y);
    // Every device adds its part, so a wheel and a separate pedal set can drive together.
    all += commands;
  }
  return all;
}

std::vector<ui::FocusStep> Gamepads::takeMenuSteps() {
  for (Device& device : devices_) {
    // On a mapped wheel the left stick axis is the steering, so turning it would otherwise move
    // the menu focus.
    if (!device.pad || device.wheel) continue;
    const float x = controllerAxis(device.pad, SDL_CONTROLLER_AXIS_LEFTX);
    const float y = controllerAxis(device.pad, SDL_CONTROLLER_AXIS_LEFTY);  // + is down
    const float push = std::max(std::abs(x), std::abs(y));
    // The gap between the two thresholds gives one step per push: at 0.7 a step is made, wavering
    // between 0.3 and 0.6 changes nothing, and only a return below 0.3 arms the next. The larger
    // axis picks the direction, with a tie going to up or down.
    if (!device.stickPushed && push > stickStep) {
      device.stickPushed = true;
      steps_.push_back(std::abs(x) > std::abs(y) ? (x > 0.0f ? ui::FocusStep::right : ui::FocusStep::left)
                                                 : (y > 0.0f ? ui::FocusStep::down : ui::FocusStep::up));
    } else if (push < stickBack) {
      device.stickPushed = false;
    }
  }
  // Hands over the button steps and stick steps together and empties the queue, so each step is
  // delivered once.
  return std::exchange(steps_, {});
}

input::DeviceAxes Gamepads::axes() const {
  // The first wheel is preferred, then the first device of any kind; with none open the result is
  // empty. Values are listed by raw axis number, the same numbering a chosen axis uses in
  // steering() and pedal().
  auto shown = std::find_if(devices_.begin(), devices_.end(), [](const Device& d) { return d.wheel; });
  if (shown == devices_.end()) shown = devices_.begin();
  if (shown == devices_.end()) return {};
  input::DeviceAxes axes;
  const char* name = SDL_JoystickName(shown->joystick);
  axes.name = name && *name ? name : "Game device";
  for (int i = 0; i < SDL_JoystickNumAxes(shown->joystick); ++i) axes.values.push_back(axis(*shown, i));
  return axes;
}

void Gamepads::rumble() {
  for (const Device& device : devices_)
    if (SDL_JoystickHasRumble(device.joystick))
      SDL_JoystickRumble(device.joystick, rumbleLow, rumbleHigh, rumbleMilliseconds);
}

}  // namespace app
