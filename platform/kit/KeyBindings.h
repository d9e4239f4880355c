#pragma once
// The keyboard's keys for driving and working a level: each action has its default keys until the
// player gives it one of their own in the Controls panel, which is stored under the kit's keys
// ("KitKeyDrive" ...). A key works one action at most: giving it to one action takes it from any
// other. Escape (back) and F3 (the debug overlay) keep their meaning and are never given to an
// action.
//
// Some actions reach the game's components as key names: "q" and "e" turn the camera, "r" restarts.
// The input layer hands a component the action's own name whenever the player's key for it is down
// (gameKeyFor), so a component reading "q" follows the player's choice; once the action has another
// key, the old one stops doing it.
//
// Key names are the engine's (platform/input/Input.h): lower case, "page up", "left shift" ...

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace prefs {
class PrefStore;
}  // namespace prefs

namespace kit {

enum class KeyAction {
  drive,
  reverse,  // brakes, then drives backward
  steerLeft,
  steerRight,
  handBrake,
  forksUp,
  forksDown,
  horn,
  cameraLeft,
  cameraRight,
  restart,
};

struct KeyActionInfo {
  KeyAction action;
  std::string_view label;                   // as the Controls panel names it: "Steer left"
  std::string_view storeKey;                // where the player's choice is stored: "KitKeySteerLeft"
  std::array<std::string_view, 2> initial;  // the default keys (an empty name: none)
  std::string_view gameKey;                 // the name components read for it ("q"); empty: none does
};

class KeyBindings {
 public:
  static constexpr std::size_t actionCount = 11;
  // Every action, in the order the Controls panel lists them.
  static const std::array<KeyActionInfo, actionCount>& actions();
  static const KeyActionInfo& info(KeyAction action);

  // The defaults.
  KeyBindings();
  // The player's keys as stored, the defaults for actions never changed. What cannot be a key (an
  // empty or overlong name, a key taken already, escape or F3) is left out.
  static KeyBindings stored(const prefs::PrefStore& store);

  const std::vector<std::string>& keys(KeyAction action) const;
  // The action `key` works, if any.
  std::optional<KeyAction> actionOf(std::string_view key) const;

  // Gives `key` to `action` alone (any other action that had it loses it) and stores the changes.
  // False, and nothing changed, for a key that cannot be given (see above).
  bool bind(KeyAction action, std::string_view key, prefs::PrefStore& store);
  // Every action back to its default keys; the stored choices are deleted.
  void restoreDefaults(prefs::PrefStore& store);

  // What the game's components see of `key`: the game name of the action it works ("z" bound to the
  // camera's left turn is "q"); nothing for a game name whose action has other keys now; else the
  // key itself.
  std::string gameKeyFor(std::string_view key) const;

  // The keys of `action` as the Controls panel shows them: "Page Up / T", "none".
  std::string shownKeys(KeyAction action) const;
  // One key as the player reads it: "page up" is "Page Up", "w" is "W".
  static std::string shownName(std::string_view key);
  // True for a name that can be given to an action.
  static bool canBind(std::string_view key);

 private:
  void store(KeyAction action, prefs::PrefStore& store) const;

  std::array<std::vector<std::string>, actionCount> keys_;
};

}  // namespace kit
