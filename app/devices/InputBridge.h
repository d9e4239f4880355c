#pragma once
// Hands SDL's input events to the engine's input model: mouse buttons and position, the mouse as a finger on
// the game's screen (finger 0) unless it went down on an on-screen control, real touches (fingers 1 and up),
// the scroll wheel and the pointer axes, and the device's tilt from an accelerometer where SDL finds one.
// Keys go through KeyboardInput, game devices through Gamepads.

#include <map>

#include <SDL.h>
#include <glm/glm.hpp>

#include "app/devices/SdlFinger.h"

namespace input {
class Input;
}  // namespace input

namespace app {

class InputBridge {
 public:
  InputBridge();
  InputBridge(const InputBridge&) = delete;
  InputBridge& operator=(const InputBridge&) = delete;
  ~InputBridge();

  // One event; `overControl` says the pointer is over an on-screen control.
  void handle(const SDL_Event& event, input::Input& input, const glm::vec2& screen, bool overControl);
  // Sets the per-frame axes from what came since the last call (movement, scroll).
  void endOfEvents(input::Input& input);

 private:
  int fingerFor(SdlFinger id, bool create);

  SDL_Sensor* accelerometer_ = nullptr;
  std::map<SdlFinger, int> fingers_;
  int nextFinger_ = 1;
  bool mouseFinger_ = false;
  glm::vec2 mouseMove_{0.0f};
  float scroll_ = 0.0f;
};

}  // namespace app
