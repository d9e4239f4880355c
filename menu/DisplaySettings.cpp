/*
 * Translates between dropdown positions and the values kept in the preference store, in both
 * directions. A dropdown change writes its one value; showStored, run at start and on every frame,
 * reads all four back and moves a dropdown that differs. The stored readers replace unknown values
 * while reading and leave the store itself as it is.
 */
#include "menu/DisplaySettings.h"

#include <algorithm>

#include "core/Vocabulary.h"
#include "platform/engine/World.h"

namespace {

// The index of `value` among `choices`, or `fallback`'s.
template <class Choices, class Value>
int indexOf(const Choices& choices, const Value& value, const Value& fallback) {
  // The result is a position: in {75, 100, 125, 150}, 125 gives 2, while 90 is not found and gives
  // 1, the place of the fallback 100. The fallback must be in the list, or the result would equal
  // the list's size and index past its end.
  auto found = std::find(choices.begin(), choices.end(), value);
  if (found == choices.end()) found = std::find(choices.begin(), choices.end(), fallback);
  return static_cast<int>(found - choices.begin());
}

// Clamps the position into the list, so with four choices -1 gives the first and 7 the last. The
// caller must check the handle first, and the list must not be empty.
template <class Choices>
auto chosen(const engine::Handle<ui::Dropdown>& drop, const Choices& choices) {
  return choices[static_cast<std::size_t>(
      std::clamp(drop->value(), 0, static_cast<int>(choices.size()) - 1))];
}

}  // namespace

bool DisplaySettings::storedFullscreen(const prefs::PrefStore& prefs) {
  return prefs.getInt(Keys::windowMode, 0) == 1;
}

int DisplaySettings::storedUiScale(const prefs::PrefStore& prefs) {
  return uiScales[static_cast<std::size_t>(
      indexOf(uiScales, prefs.getInt(Keys::uiScale, defaultUiScale), defaultUiScale))];
}

bool DisplaySettings::storedSafePalette(const prefs::PrefStore& prefs) {
  return prefs.getInt(Keys::colourPalette, 0) == 1;
}

std::string DisplaySettings::storedLanguage(const prefs::PrefStore& prefs) {
  const std::string stored = prefs.getString(Keys::language, "");
  return std::find(languages.begin(), languages.end(), stored) != languages.end() ? stored : std::string();
}

void DisplaySettings::setWindowMode() {
  if (windowModeDrop) world().prefs().setInt(Keys::windowMode, windowModeDrop->value() == 1 ? 1 : 0);
}

void DisplaySettings::setUiScale() {
  if (uiScaleDrop) world().prefs().setInt(Keys::uiScale, chosen(uiScaleDrop, uiScales));
}

void DisplaySettings::setPalette() {
  if (paletteDrop) world().prefs().setInt(Keys::colourPalette, paletteDrop->value() == 1 ? 1 : 0);
}

void DisplaySettings::setLanguage() {
  if (!languageDrop) return;
  const std::string_view code = chosen(languageDrop, languages);
  // Deleting the key clears an earlier choice such as "tr", which storedLanguage would otherwise
  // go on returning.
  if (code.empty()) {
    world().prefs().deleteKey(Keys::language);
  } else {
    world().prefs().setString(Keys::language, std::string(code));
  }
}

void DisplaySettings::showStored() {
  const prefs::PrefStore& prefs = world().prefs();
  auto show = [](const engine::Handle<ui::Dropdown>& drop, int index) {
    // Sets the dropdown only on a difference because this runs every frame, and without notifying
    // so that showing a value is not taken for a new choice.
    if (drop && drop->value() != index) drop->setValueWithoutNotify(index);
  };
  show(windowModeDrop, storedFullscreen(prefs) ? 1 : 0);
  show(uiScaleDrop, indexOf(uiScales, storedUiScale(prefs), defaultUiScale));
  show(paletteDrop, storedSafePalette(prefs) ? 1 : 0);
  // The temporary string lives until the end of this statement, so the view into it is valid
  // during the search; a view kept in a variable would outlast its text.
  show(languageDrop, indexOf(languages, std::string_view(storedLanguage(prefs)), std::string_view()));
}

void DisplaySettings::describe(engine::TypeBuilder<DisplaySettings>& t) {
  t.name("DisplaySettings");
  t.about(
      "The settings' display choices: windowed or fullscreen, the texts' size, a palette safe for "
      "colour blindness and the language, stored for the window.");
  t.field("windowModeDrop", &DisplaySettings::windowModeDrop);
  t.field("uiScaleDrop", &DisplaySettings::uiScaleDrop);
  t.field("paletteDrop", &DisplaySettings::paletteDrop);
  t.field("languageDrop", &DisplaySettings::languageDrop);
  t.action("setWindowMode", &DisplaySettings::setWindowMode);
  t.action("setUiScale", &DisplaySettings::setUiScale);
  t.action("setPalette", &DisplaySettings::setPalette);
  t.action("setLanguage", &DisplaySettings::setLanguage);
}
