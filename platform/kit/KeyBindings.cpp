/*
 * Holds a list of key names for each action, beginning with the defaults from one fixed table.
 * stored() lays the player's saved choices over them, while bind() and restoreDefaults() change
 * the lists and the store together. Lookups go through the table in order, and since a key sits in
 * one action's list at most, the first match is the only one. An empty list is a valid state: the
 * action has no key.
 */
#include "platform/kit/KeyBindings.h"

#include <algorithm>

#include "platform/kit/KitKeys.h"
#include "platform/prefs/PrefStore.h"

namespace kit {

namespace {

constexpr char separator = '\t';
constexpr std::size_t longestName = 40;  // the longest key names are under 20 characters

// Rows must stand in the order of KeyAction, because info() uses the action's value as the index;
// a row out of place would answer for another action.
const std::array<KeyActionInfo, KeyBindings::actionCount> table{{
    {KeyAction::drive, "Drive", KitKeys::keyDrive, {"up", "w"}, ""},
    {KeyAction::reverse, "Brake / reverse", KitKeys::keyReverse, {"down", "s"}, ""},
    {KeyAction::steerLeft, "Steer left", KitKeys::keySteerLeft, {"left", "a"}, ""},
    {KeyAction::steerRight, "Steer right", KitKeys::keySteerRight, {"right", "d"}, ""},
    {KeyAction::handBrake, "Hand brake", KitKeys::keyHandBrake, {"space", ""}, ""},
    {KeyAction::forksUp, "Forks up", KitKeys::keyForksUp, {"page up", "t"}, ""},
    {KeyAction::forksDown, "Forks down", KitKeys::keyForksDown, {"page down", "g"}, ""},
    {KeyAction::horn, "Horn", KitKeys::keyHorn, {"h", ""}, ""},
    {KeyAction::cameraLeft, "Camera left", KitKeys::keyCameraLeft, {"q", ""}, "q"},
    {KeyAction::cameraRight, "Camera right", KitKeys::keyCameraRight, {"e", ""}, "e"},
    {KeyAction::restart, "Restart", KitKeys::keyRestart, {"r", ""}, "r"},
}};

std::size_t indexOf(KeyAction action) {
  return static_cast<std::size_t>(action);
}

bool isGameKey(std::string_view key) {
  return std::any_of(table.begin(), table.end(), [key](const KeyActionInfo& a) { return a.gameKey == key; });
}

std::vector<std::string> defaultKeys(const KeyActionInfo& info) {
  std::vector<std::string> keys;
  for (std::string_view key : info.initial)
    if (!key.empty()) keys.emplace_back(key);
  return keys;
}

// Empty text gives no parts, and a tab at the end adds none. Two tabs in a row give an empty part,
// which stored() drops through canBind().
std::vector<std::string> split(std::string_view text) {
  std::vector<std::string> parts;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(separator), text.size());
    parts.emplace_back(text.substr(0, end));
    // The last part has no separator after it, so the step is capped at what is left; removing
    // more than that is undefined.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return parts;
}

}  // namespace

const std::array<KeyActionInfo, KeyBindings::actionCount>& KeyBindings::actions() {
  return table;
}

const KeyActionInfo& KeyBindings::info(KeyAction action) {
  return table[indexOf(action)];
}

KeyBindings::KeyBindings() {
  for (const KeyActionInfo& a : table) keys_[indexOf(a.action)] = defaultKeys(a);
}

// Refusing control characters also keeps the tab, which separates stored keys, out of the names.
// Capitals are refused because key names are lower case. The cast to unsigned keeps bytes above
// 0x7F from comparing as negative, so accented letters pass.
bool KeyBindings::canBind(std::string_view key) {
  if (key.empty() || key.size() > longestName || key == "escape" || key == "f3") return false;
  return std::none_of(key.begin(), key.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F || (c >= 'A' && c <= 'Z');
  });
}

KeyBindings KeyBindings::stored(const prefs::PrefStore& store) {
  // The player's own choices first, so a default key that one of them took is not handed out twice.
  KeyBindings bindings;
  std::array<bool, actionCount> chosen{};
  std::vector<std::string> taken;
  for (const KeyActionInfo& a : table) {
    // A value that is no string (not one this class wrote) reads as this, which no key list can be.
    const std::string notAList(1, '\x01');
    const std::string stored = store.getString(a.storeKey, notAList);
    // A missing entry also comes back as the fallback and keeps the defaults. A stored empty text
    // does not: it is a choice, and leaves the action with no key.
    if (stored == notAList) continue;
    std::vector<std::string>& keys = bindings.keys_[indexOf(a.action)];
    keys.clear();
    chosen[indexOf(a.action)] = true;
    for (std::string& key : split(stored)) {
      // When two stored choices name the same key, the action earlier in the table keeps it.
      if (!canBind(key) || std::find(taken.begin(), taken.end(), key) != taken.end()) continue;
      taken.push_back(key);
      keys.push_back(std::move(key));
    }
  }
  for (const KeyActionInfo& a : table) {
    if (chosen[indexOf(a.action)]) continue;
    // Unchanged actions give up only the defaults that were taken: with "w" stored for the horn,
    // drive keeps "up".
    std::erase_if(bindings.keys_[indexOf(a.action)], [&taken](const std::string& key) {
      return std::find(taken.begin(), taken.end(), key) != taken.end();
    });
  }
  return bindings;
}

const std::vector<std::string>& KeyBindings::keys(KeyAction action) const {
  return keys_[indexOf(action)];
}

std::optional<KeyAction> KeyBindings::actionOf(std::string_view key) const {
  for (const KeyActionInfo& a : table) {
    const std::vector<std::string>& keys = keys_[indexOf(a.action)];
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) return a.action;
  }
  return std::nullopt;
}

// Walks all the actions: the chosen one gets the key as its only one, replacing both defaults, and
// another that had it loses just that key. Giving "t" to the horn leaves forks up on "page up".
// Only these actions are written to the store.
bool KeyBindings::bind(KeyAction action, std::string_view key, prefs::PrefStore& store) {
  if (!canBind(key)) return false;
  for (const KeyActionInfo& a : table) {
    std::vector<std::string>& keys = keys_[indexOf(a.action)];
    if (a.action == action) {
      keys = {std::string(key)};
    } else if (std::erase(keys, key) == 0) {
      continue;
    }
    // The parameter hides the method of the same name, hence this->.
    this->store(a.action, store);
  }
  return true;
}

void KeyBindings::restoreDefaults(prefs::PrefStore& store) {
  *this = KeyBindings();
  for (const KeyActionInfo& a : table) store.deleteKey(a.storeKey);
}

// A list equal to the defaults is stored by deleting its entry, so the action counts as never
// changed when read back; an emptied list is written as empty text.
void KeyBindings::store(KeyAction action, prefs::PrefStore& store) const {
  const KeyActionInfo& a = info(action);
  const std::vector<std::string>& keys = keys_[indexOf(action)];
  if (keys == defaultKeys(a)) {
    store.deleteKey(a.storeKey);
    return;
  }
  std::string joined;
  for (const std::string& key : keys) {
    if (!joined.empty()) joined += separator;
    joined += key;
  }
  store.setString(a.storeKey, joined);
}

std::string KeyBindings::gameKeyFor(std::string_view key) const {
  if (std::optional<KeyAction> action = actionOf(key); action && !info(*action).gameKey.empty())
    return std::string(info(*action).gameKey);
  // Reached also when the key works an action without a game name: "q" given to the horn must no
  // longer turn the camera, so nothing is passed on.
  if (isGameKey(key)) return {};
  return std::string(key);
}

std::string KeyBindings::shownName(std::string_view key) {
  std::string shown(key);
  bool wordStart = true;
  for (char& c : shown) {
    if (wordStart && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // Only a space starts a new word, so "page up" becomes "Page Up".
    wordStart = c == ' ';
  }
  return shown;
}

std::string KeyBindings::shownKeys(KeyAction action) const {
  const std::vector<std::string>& keys = keys_[indexOf(action)];
  if (keys.empty()) return "none";
  std::string shown;
  for (const std::string& key : keys) {
    if (!shown.empty()) shown += " / ";
    shown += shownName(key);
  }
  return shown;
}

}  // namespace kit
