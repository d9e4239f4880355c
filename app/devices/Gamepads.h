#pragma once
// Gamepads, steering wheels and pedals through SDL. A device is opened when SDL reports it (the ones
// there at start and any plugged in while the game runs) and closed when it is removed. SDL opens a
// device it has a mapping for (its controller database, or the SDL_GAMECONTROLLERCONFIG variable) as
// a game controller, any other as a plain joystick.
//
// A pad drives with the left stick (a partial push steers partly) or the d-pad, the right trigger
// (throttle) and the left one (brake, then reverse); X is the hand brake, the right shoulder raises
// the forks and the left one lowers them, Y sounds the horn. Start and B are the back key: they reach
// the engine's input model as "escape". Off the road the d-pad or the left stick moves the focus over
// the screen's controls and A presses.
//
// A steering wheel (or any device SDL cannot map, pedals alone too) steers with its wheel axis, full
// axis for full lock, and takes its pedals by their travel; which axis does what is the player's
// choice in the Controls panel (engine::WheelSetup), else the device's own layout. A mapped wheel's
// buttons work as a pad's.

#include <vector>

#include <SDL.h>

#include "platform/input/Input.h"
#include "platform/kit/DriveCommands.h"
#include "platform/kit/WheelSetup.h"
#include "platform/ui/ControlFocus.h"

namespace app {

class Gamepads {
 public:
  Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;
  ~Gamepads();

  // One event: devices coming and going, buttons (only device events do anything).
  void handle(const SDL_Event& event, input::Input& input);
  // What the devices ask of the truck now.
  kit::DriveCommands driving(const kit::WheelSetup& setup);
  // The focus steps of the d-pads, the left sticks and the A buttons since the last call.
  std::vector<ui::FocusStep> takeMenuSteps();
  // The axes the Controls panel shows: the first wheel's, else the first device's.
  input::DeviceAxes axes() const;
  // A short rumble on every device that has one (a crash).
  void rumble();

  std::size_t count() const { return devices_.size(); }
  bool isWheel(std::size_t device) const { return devices_.at(device).wheel; }

 private:
  struct Device {
    SDL_JoystickID id = -1;
    SDL_GameController* pad = nullptr;       // null for a device SDL has no mapping for
    SDL_Joystick* joystick = nullptr;        // the device itself (the pad's own for a mapped one)
    bool wheel = false;                      // a wheel or pedals: the player's axis choices apply
    std::vector<kit::PedalWatch> axisWatch;  // per axis, for pedals on plain axes
    kit::PedalWatch throttleWatch;           // the mapped triggers
    kit::PedalWatch brakeWatch;
    bool escapeHeld = false;   // Start or B down
    bool stickPushed = false;  // the left stick is out, and made its focus step
  };

  void open(int deviceIndex);
  void close(SDL_JoystickID id, input::Input& input);
  Device* find(SDL_JoystickID id);
  static float axis(const Device& device, int axis);
  static float steering(const Device& device, const kit::WheelSetup& setup);
  static float pedal(Device& device, kit::WheelRole role, const kit::WheelSetup& setup);
  void reportEscape(input::Input& input);

  bool ready_ = false;
  bool escapeSent_ = false;
  std::vector<Device> devices_;
  std::vector<ui::FocusStep> steps_;
};

}  // namespace app
