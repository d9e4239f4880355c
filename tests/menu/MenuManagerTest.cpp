// The main-menu panel: toggles restored from their stored texts, the quality stepper, the mode
// buttons and the animator's panels.

#include <gtest/gtest.h>

#include <optional>

#include "MenuFixture.h"
#include "menu/MainMenu.h"
#include "menu/MenuManager.h"

namespace menu_test {
namespace {

// Wires a menu manager to two toggles, a quality label and a panel animator, then drives it
// through its public actions. The first world step restores the toggles from their stored texts
// and fills the label; after that, toggle changes go to the preference store, quality steps to the
// world's quality settings and panel buttons to the animator. The toggles are declared before the
// manager, and the base fixture's world exists before all of them. The main menu's scene loading
// and exit are checked at the end on the plain fixture.
class MenuManagerTest : public MenuFixture {
 protected:
  MenuManagerTest() {
    menu.MenuPanel = world.createObject("Panel").add<ui::Animator>();
    menu.txtGraphics = world.createObject("Graphics").add<ui::Text>();
    menu.chkSoundT = sound;
    menu.chkMusicT = music;
  }
  ui::Toggle& sound = world.createObject("Sound").add<ui::Toggle>();
  ui::Toggle& music = world.createObject("Music").add<ui::Toggle>();
  MenuManager& menu = world.createObject("Menu").add<MenuManager>();
};

// Only "true" and "false" move a toggle; other texts leave the scene's state and store nothing new.
TEST_F(MenuManagerTest, TogglesFollowOnlyTrueAndFalse) {
  struct Case {
    std::optional<std::string> stored;
    bool sceneOn;
    bool shownOn;
    std::string storedAfter;
  };
  // An empty storedAfter stands for a missing key as well as an empty text, since getString gives
  // "" for both. In the second row the toggle is already on, so no change happens and the key
  // stays missing. "True" and "false " show that the match is exact in case and spacing.
  const Case cases[] = {
      {std::nullopt, false, true, "true"},  // fresh install: on, and written back
      {std::nullopt, true, true, ""},       // already on: no change, nothing written
      {"true", false, true, "true"},
      {"false", true, false, "false"},
      {"True", false, false, "True"},
      {"True", true, true, "True"},
      {"", true, true, ""},
      {"0", false, false, "0"},
      {"false ", true, true, "false "},
  };
  // Every row needs a world that has not been stepped yet, because the stored texts are applied at
  // the manager's start. The fixture's own world is not used here.
  for (const Case& c : cases) {
    engine::World fresh;
    ui::Toggle& toggle = fresh.createObject("Sound").add<ui::Toggle>();
    ui::Toggle& other = fresh.createObject("Music").add<ui::Toggle>();
    MenuManager& manager = fresh.createObject("Menu").add<MenuManager>();
    manager.MenuPanel = fresh.createObject("Panel").add<ui::Animator>();
    manager.txtGraphics = fresh.createObject("Graphics").add<ui::Text>();
    manager.chkSoundT = toggle;
    manager.chkMusicT = other;
    toggle.setCheckedQuietly(c.sceneOn);
    other.setCheckedQuietly(c.sceneOn);
    if (c.stored) {
      fresh.prefs().setString("chkSounds", *c.stored);
      fresh.prefs().setString("chkMusic", *c.stored);
    }
    fresh.step(frame);
    const std::string label = c.stored.value_or("<missing>") + (c.sceneOn ? " on" : " off");
    EXPECT_EQ(toggle.checked(), c.shownOn) << label;
    EXPECT_EQ(other.checked(), c.shownOn) << label;
    EXPECT_EQ(fresh.prefs().getString("chkSounds"), c.storedAfter) << label;
    EXPECT_EQ(fresh.prefs().getString("chkMusic"), c.storedAfter) << label;
  }
}

TEST_F(MenuManagerTest, ThePlayersToggleChangesAreStored) {
  frames(1);
  // With nothing stored, the first step has left both toggles on. Sound is switched off once;
  // music goes off and on again, so its last state is the one that must remain stored.
  sound.setChecked(false);
  music.setChecked(false);
  music.setChecked(true);
  EXPECT_EQ(world.prefs().getString("chkSounds"), "false");
  EXPECT_EQ(world.prefs().getString("chkMusic"), "true");
}

// The default list has six levels: "Very Low" (0) ... "Ultra" (5).
TEST_F(MenuManagerTest, QualityStepperStopsAtBothEndsAndIgnoresOtherTexts) {
  struct Case {
    int from;
    const char* argument;
    int to;
    const char* label;
  };
  // The argument must match exactly: "Up", "up " and "" leave the level alone. At the ends the
  // level is held, so 5 with "up" stays 5 and 0 with "down" stays 0.
  const Case cases[] = {
      {2, "up", 3, "High"}, {2, "down", 1, "Low"}, {5, "up", 5, "Ultra"},     {0, "down", 0, "Very Low"},
      {3, "Up", 3, "High"}, {3, "", 3, "High"},    {1, "sideways", 1, "Low"}, {4, "up ", 4, "Very High"},
  };
  frames(1);
  EXPECT_EQ(menu.txtGraphics->text, "Ultra") << "the label shows the level in force at start";
  for (const Case& c : cases) {
    world.quality().setLevel(c.from, true);
    // The label has to be rewritten even when the level does not move, so leftover text would show
    // up in rows such as {3, "Up"}.
    menu.txtGraphics->text = "stale";
    menu.ChangeGraphics(c.argument);
    EXPECT_EQ(world.quality().level(), c.to) << c.from << " " << c.argument;
    EXPECT_EQ(menu.txtGraphics->text, c.label) << c.from << " " << c.argument;
    EXPECT_FALSE(world.prefs().hasKey("Quality"));
  }
  // Sets the level with expensive changes applied, so the flag starts out true. The false expected
  // below can then come only from the stepper's own change from 2 to 3.
  world.quality().setLevel(2, true);
  menu.ChangeGraphics("up");
  EXPECT_FALSE(world.quality().lastChangeAppliedExpensive());
  // The valid indexes run from 0 to 5, so -1 and 6 are the nearest ones outside; both give an
  // empty name.
  EXPECT_EQ(menu.GetQualityName(-1), "");
  EXPECT_EQ(menu.GetQualityName(6), "");
}

// (No scene load before it: that would take the fixture's menu with the old scene.)
TEST_F(MenuManagerTest, SwitchToSelectionStoresTheModeExactlyThenLoadsIndexOne) {
  for (const char* mode : {"TimeMode", "timemode", "Free Mode", ""}) {
    // The old text makes the empty mode a real test: "" must replace "old", and the "<missing>"
    // fallback tells a stored empty text from a removed key.
    world.prefs().setString("GameMode", "old");
    menu.SwitchToSelection(mode);
    EXPECT_EQ(world.prefs().getString("GameMode", "<missing>"), mode);
    // The load is only read as pending and no step is run, because completing it would remove the
    // menu that the next round still uses.
    EXPECT_EQ(world.scenes().pendingIndex(), 1);
  }
}

TEST_F(MenuManagerTest, PanelsOpenAndCloseThroughTheAnimator) {
  engine::SceneObject& play = world.createObject("PlayPanel");
  engine::SceneObject& settings = world.createObject("SettingsPanel");
  // Linking ties a named animator flag to an object and at once gives the object that flag's
  // state. The flag is still unset, so the panel is inactive before any button is pressed.
  menu.MenuPanel->link("Play", play);
  menu.MenuPanel->link("Settings", settings);
  EXPECT_FALSE(play.ownActive());
  menu.PlayGame_btn();
  menu.Settings_btn();
  EXPECT_TRUE(play.ownActive());
  EXPECT_TRUE(settings.ownActive());
  menu.Back_btn("Settings");
  EXPECT_FALSE(settings.ownActive());
  EXPECT_TRUE(play.ownActive());
  menu.Back_btn("Nothing");
  EXPECT_FALSE(menu.MenuPanel->getBool("Nothing"));
}

TEST_F(MenuFixture, MainMenuShowsTheIndicatorOnlyForAKnownScene) {
  // Gives the objects made next a scene to belong to, so they go away when "Garage" replaces it.
  world.loadSceneNow(0);
  MainMenu& main = world.createObject("Main").add<MainMenu>();
  engine::SceneObject& loading = world.createObject("Loading");
  loading.setActive(false);
  main.Loading = loading;
  main.LoadLevel("No Such Scene");
  // An unknown name must neither show the indicator nor queue a load, or the player would be left
  // looking at a loading sign that never ends.
  EXPECT_FALSE(loading.ownActive());
  EXPECT_FALSE(world.scenes().loadPending());
  main.LoadLevel("Garage");
  EXPECT_TRUE(loading.ownActive());
  frames(1);
  EXPECT_EQ(activeScene(), "Garage");
  MainMenu& inGarage = world.createObject("Main").add<MainMenu>();  // the old one went with its scene
  inGarage.Exit();
  EXPECT_TRUE(world.application().quitRequested());
}

}  // namespace
}  // namespace menu_test
