#pragma once
// Hands SDL's input events to the engine's input model: keys (by the engine's key names, and to the
// keyboard driving), mouse buttons and position, the mouse as a finger on the game's screen (finger 0)
// unless it went down on an on-screen control, real touches (fingers 1 and up), the scroll wheel and
// the pointer axes, and the device's tilt from an accelerometer where SDL finds one.

#include <map>
#include <string>

#include <SDL.h>
#include <glm/glm.hpp>

namespace engine {
class Input;
}

namespace app {

class KeyboardDriver;

class InputBridge {
 public:
  InputBridge();
  InputBridge(const InputBridge&) = delete;
  InputBridge& operator=(const InputBridge&) = delete;
  ~InputBridge();

  // One event; `overControl` says the pointer is over an on-screen control, `typing` that a text field
  // has the keyboard (keys then go to the field only).
  void handle(const SDL_Event& event, engine::Input& input, KeyboardDriver& keys, const glm::vec2& screen,
              bool overControl, bool typing);
  // Sets the per-frame axes from what came since the last call (movement, scroll, arrow keys).
  void endOfEvents(engine::Input& input, const KeyboardDriver& keys);

  // The engine's name for an SDL key: SDL's name in lower case ("Page Up" is "page up").
  static std::string keyName(SDL_Keycode key);

 private:
  int fingerFor(SDL_FingerID id, bool create);

  SDL_Sensor* accelerometer_ = nullptr;
  std::map<SDL_FingerID, int> fingers_;
  int nextFinger_ = 1;
  bool mouseFinger_ = false;
  glm::vec2 mouseMove_{0.0f};
  float scroll_ = 0.0f;
};

}  // namespace app
