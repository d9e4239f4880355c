#pragma once
// The keyboard's keys as the game takes them. Each key goes to the level's driving (as the player
// bound the keys) and to the engine's input model by its game name: a key bound to an action that
// components read by name (Q and E turn the camera, R restarts) reaches them as that name, and the
// old key of such an action stops doing it (see platform/kit/KeyBindings.h). While the Controls panel
// waits for a key, the next one goes to the panel alone. The arrows and Return also make the steps of
// the focus over the screen's controls, which the window uses where no level is driven.

#include <map>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/ui/ControlFocus.h"

namespace engine {
class World;
}  // namespace engine

namespace replay {
class Recorder;
}

namespace app {

class LevelDriver;

class KeyboardInput {
 public:
  // One event (only key events do anything); `typing` says a text field has the keyboard, and then
  // keys go to the field only.
  void handle(const SDL_Event& event, engine::World& world, LevelDriver& driver, bool typing);
  // The focus steps of the arrows and Return since the last call.
  std::vector<ui::FocusStep> takeMenuSteps();

  // What the keys did that the input model does not report goes into the run's recording too.
  void setRecorder(replay::Recorder* recorder) { recorder_ = recorder; }

  // The engine's name for an SDL key (platform/input/Input.h): "page up", "left shift", "q".
  static std::string keyName(SDL_Keycode key);

 private:
  std::map<std::string, std::string, std::less<>> sent_;  // keys down: the name the input model got
  std::vector<ui::FocusStep> steps_;
  replay::Recorder* recorder_ = nullptr;
};

}  // namespace app
