// The settings' display choices: what each dropdown entry stores, what the screen shows for a stored
// value (a value the game never wrote reads as the default), and a change made elsewhere (F11) showing
// on the open screen.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Vocabulary.h"
#include "menu/DisplaySettings.h"
#include "platform/engine/World.h"

namespace menu_test {
namespace {

// Puts four dropdowns and one settings object in a world of their own, with each dropdown's change
// event bound to the matching setter. The tests work in both directions: they move a dropdown and
// read the preference store, or write the store and read which entry is shown. Control passes
// through world.step, which lets the settings read the store at start and pick up later changes.
// Values that the screen should restore must therefore be stored before start() is called.
struct DisplayScreen {
  DisplayScreen() {
    auto add = [this](const char* name, std::vector<std::string> options, void (DisplaySettings::*action)()) {
      ui::Dropdown& drop = world.createObject(name).add<ui::Dropdown>();
      drop.setOptions(std::move(options));
      drop.onValueChanged.add([this, action](int) { (settings.*action)(); });
      return engine::Handle<ui::Dropdown>(drop);
    };
    settings.windowModeDrop = add("Window", {"Windowed", "Fullscreen"}, &DisplaySettings::setWindowMode);
    settings.uiScaleDrop = add("Scale", {"75%", "100%", "125%", "150%"}, &DisplaySettings::setUiScale);
    settings.paletteDrop = add("Palette", {"Standard", "Colour-blind safe"}, &DisplaySettings::setPalette);
    settings.languageDrop = add("Language", {"System", "English", "Türkçe"}, &DisplaySettings::setLanguage);
  }
  void start() { world.step(1.0f / 60); }

  // Must stay declared before settings, whose initialiser creates an object in this world. Both
  // are ready before the constructor body assigns the dropdown handles.
  engine::World world;
  DisplaySettings& settings = world.createObject("Display").add<DisplaySettings>();
};

TEST(DisplaySettingsTest, EachEntryStoresItsValue) {
  struct Case {
    const char* what;
    engine::Handle<ui::Dropdown> DisplaySettings::*drop;
    int entry;
    std::function<bool(const prefs::PrefStore&)> stored;
  };
  using DS = DisplaySettings;
  const Case cases[] = {
      {"fullscreen", &DS::windowModeDrop, 1, [](auto& p) { return DS::storedFullscreen(p); }},
      {"windowed", &DS::windowModeDrop, 0, [](auto& p) { return !DS::storedFullscreen(p); }},
      {"75 %", &DS::uiScaleDrop, 0, [](auto& p) { return p.getInt(Keys::uiScale, 0) == 75; }},
      {"150 %", &DS::uiScaleDrop, 3, [](auto& p) { return DS::storedUiScale(p) == 150; }},
      {"safe palette", &DS::paletteDrop, 1, [](auto& p) { return p.getInt(Keys::colourPalette, 0) == 1; }},
      {"Turkish", &DS::languageDrop, 2, [](auto& p) { return p.getString(Keys::language) == "tr"; }},
      {"English", &DS::languageDrop, 1, [](auto& p) { return DS::storedLanguage(p) == "en"; }},
      {"the system's language", &DS::languageDrop, 0, [](auto& p) { return !p.hasKey(Keys::language); }},
  };
  // Each case gets a new screen, so a choice stored by one case cannot satisfy the next.
  for (const Case& c : cases) {
    DisplayScreen screen;
    screen.world.prefs().setString(Keys::language, "en");  // the system's entry removes a choice
    // The entry under test is then reached from a different one, so the last setValue is a real
    // change whatever the screen showed at start. Entry 0 goes through 1 and the others go through
    // 0: "150 %" is set to 0, then to 3.
    screen.start();
    (screen.settings.*c.drop)->setValue(c.entry == 0 ? 1 : 0);
    (screen.settings.*c.drop)->setValue(c.entry);
    EXPECT_TRUE(c.stored(screen.world.prefs())) << c.what;
  }
}

TEST(DisplaySettingsTest, StoredValuesShowAsTheirEntriesAndStrangeOnesAsTheDefault) {
  struct Case {
    int windowMode, uiScale, palette;
    const char* language;
    int shownMode, shownScale, shownPalette, shownLanguage;
  };
  // The shown numbers are entry indexes, not stored values: a scale of 125 is entry 2 of 75, 100,
  // 125, 150. In the last row 110 matches no entry and falls back to 100 %, which is index 1,
  // while the other three fall back to index 0.
  const Case cases[] = {
      {1, 125, 1, "tr", 1, 2, 1, 2},
      {0, 75, 0, "en", 0, 0, 0, 1},
      {7, 110, -3, "de", 0, 1, 0, 0},  // never written by the game
  };
  for (const Case& c : cases) {
    DisplayScreen screen;
    prefs::PrefStore& prefs = screen.world.prefs();
    prefs.setInt(Keys::windowMode, c.windowMode);
    prefs.setInt(Keys::uiScale, c.uiScale);
    prefs.setInt(Keys::colourPalette, c.palette);
    prefs.setString(Keys::language, c.language);
    screen.start();
    EXPECT_EQ(screen.settings.windowModeDrop->value(), c.shownMode) << c.windowMode;
    EXPECT_EQ(screen.settings.uiScaleDrop->value(), c.shownScale) << c.uiScale;
    EXPECT_EQ(screen.settings.paletteDrop->value(), c.shownPalette) << c.palette;
    EXPECT_EQ(screen.settings.languageDrop->value(), c.shownLanguage) << c.language;
    // Showing a stored value stores nothing.
    EXPECT_EQ(prefs.getInt(Keys::uiScale, 0), c.uiScale);
  }
}

TEST(DisplaySettingsTest, AModeChangedByTheKeyShowsOnTheOpenScreen) {
  DisplayScreen screen;
  screen.start();
  EXPECT_EQ(screen.settings.windowModeDrop->value(), 0);
  screen.world.prefs().setInt(Keys::windowMode, 1);  // F11 in the window
  // The screen has already started, so this step shows that the stored mode is followed while the
  // screen stays open, not just read once at start.
  screen.world.step(1.0f / 60);
  EXPECT_EQ(screen.settings.windowModeDrop->value(), 1);
}

}  // namespace
}  // namespace menu_test
