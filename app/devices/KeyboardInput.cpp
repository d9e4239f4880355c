/*
 * Turns a key event into a name and passes it on in a fixed order: a waiting Controls panel takes
 * a press first, else it goes to the focus steps, the recorder, the level driver and last the
 * input model. The map of sent names ties each release to its press. Focus steps pile up until
 * takeMenuSteps empties them.
 */
#include "app/devices/KeyboardInput.h"

#include <cctype>
#include <optional>
#include <utility>

#include "app/leveldriver/LevelDriver.h"
#include "app/replay/Recorder.h"
#include "platform/console/CommandLine.h"
#include "platform/console/ConsoleFormat.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/kit/ControlsPanel.h"
#include "platform/kit/KeyBindings.h"

namespace app {

namespace {

std::optional<ui::FocusStep> focusStepOf(std::string_view key) {
  if (key == "up") return ui::FocusStep::up;
  if (key == "down") return ui::FocusStep::down;
  if (key == "left") return ui::FocusStep::left;
  if (key == "right") return ui::FocusStep::right;
  if (key == "return" || key == "keypad enter") return ui::FocusStep::press;
  return std::nullopt;
}

}  // namespace

std::string KeyboardInput::keyName(SDL_Keycode key) {
  // SDL's name in lower case, its words apart: "PageUp" is "page up", "Left Shift" "left shift".
  const std::string sdl = SDL_GetKeyName(key);
  std::string name;
  for (std::size_t i = 0; i < sdl.size(); ++i) {
    const auto c = static_cast<unsigned char>(sdl[i]);
    // Only a capital right after a small letter gets a space, so "Left Shift" keeps its single one
    // and "F10" becomes "f10".
    if (i > 0 && std::isupper(c) && std::islower(static_cast<unsigned char>(sdl[i - 1]))) name += ' ';
    name += static_cast<char>(std::tolower(c));
  }
  return name;
}

void KeyboardInput::handle(const SDL_Event& event, engine::World& world, LevelDriver& driver, bool typing) {
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return;
  const bool down = event.type == SDL_KEYDOWN;
  // Releases pass even while typing, so a key held when the text field took over does not stay
  // down in the game.
  if (down && (typing || event.key.repeat)) return;
  const std::string name = keyName(event.key.keysym.sym);
  if (name.empty()) return;
  if (down) {
    if (auto* panel = world.findFirst<kit::ControlsPanel>();
        panel && panel->isLive() && panel->waitingForKey()) {
      if (recorder_)
        recorder_->line("call " + console::consoleQuoted(console::format::pathOf(panel->object())) +
                        " ControlsPanel takeKey " + console::consoleQuoted(name));
      panel->takeKey(name);
      return;
    }
    if (std::optional<ui::FocusStep> step = focusStepOf(name)) steps_.push_back(*step);
  }
  if (recorder_) recorder_->driverKey(name, down);
  driver.setKey(name, down);

  input::Input& input = world.of<input::Input>();
  if (down) {
    std::string game = kit::KeyBindings::stored(world.prefs()).gameKeyFor(name);
    // A key without a game name has still reached the driver above.
    if (game.empty()) return;
    input.setKey(game, true);
    // The release looks up this name, not the bindings, so a key rebound while held still lets go
    // of the name it pressed.
    sent_[name] = std::move(game);
  } else if (auto it = sent_.find(name); it != sent_.end()) {
    input.setKey(it->second, false);
    sent_.erase(it);
  }
}

std::vector<ui::FocusStep> KeyboardInput::takeMenuSteps() {
  return std::exchange(steps_, {});
}

}  // namespace app
