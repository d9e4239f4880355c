// The menus played through the game's own scenes: the main menu's panels, toggles and settings,
// each mode into its levels, a truck bought when the player says so, the level select that reaches
// every level, a level of the second map, the goal, and the level-complete panel's next level, back
// to the first level after the last.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/types/GameTypes.h"
#include "core/GameManager.h"
#include "game/GameSceneTest.h"
#include "platform/engine/BuildList.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/ui/BackButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace {

class MenuRoadTest : public GameSceneTest {
 protected:
  void frames(int count) {
    for (int i = 0; i < count; ++i) world.step(0.02f);
  }
  engine::SceneObject& object(const std::string& path) {
    engine::SceneObject* found = world.find(path);
    if (!found) throw std::runtime_error("no active object " + path);
    return *found;
  }
  void click(const std::string& path) { object(path).component<ui::Button>()->onClick.invoke(); }
  std::string text(const std::string& path) { return object(path).component<ui::Text>()->text; }
  bool active(const std::string& path) { return world.find(path) != nullptr; }
  std::string scene() { return world.scenes().activeSceneName(); }
  static std::string pathOf(const engine::Transform& placement) {
    const engine::Transform* parent = placement.parent();
    return (parent ? pathOf(*parent) + "/" : "") + placement.object().name();
  }
  // Exactly the level `number` (from 1) of the map's five is on.
  void expectOnlyLevel(int number) {
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(active("Levels/Level " + std::to_string(i)), i == number) << i;
  }
};

TEST_F(MenuRoadTest, MainMenuPanelsTogglesAndSettings) {
  ASSERT_TRUE(world.loadSceneNow(0));
  EXPECT_EQ(scene(), "Main Menu");
  frames(2);
  // The scene shows both on, as a fresh store reads: nothing changes, nothing is written.
  EXPECT_TRUE(object("Canvas/Menu/Sound").component<ui::Toggle>()->checked());
  EXPECT_FALSE(world.prefs().hasKey("chkSounds"));
  // No "Quality" stored: the game runs at the settings dropdown's first entry.
  EXPECT_EQ(text("Canvas/Menu/Graphics/Level"), "Very Low");
  click("Canvas/Menu/Graphics/Up");
  EXPECT_EQ(text("Canvas/Menu/Graphics/Level"), "Low");
  object("Canvas/Menu/Sound").component<ui::Toggle>()->setChecked(false);
  EXPECT_EQ(world.prefs().getString("chkSounds"), "false");

  EXPECT_FALSE(active("Canvas/Menu/Play Panel"));
  click("Canvas/Menu/Play");
  EXPECT_TRUE(active("Canvas/Menu/Play Panel"));
  click("Canvas/Menu/Play Panel/Back");
  EXPECT_FALSE(active("Canvas/Menu/Play Panel"));

  world.prefs().setInt("TotalPassed", 4);
  world.prefs().setInt("LevelXP", 250);
  click("Canvas/Menu/Settings");
  frames(1);
  EXPECT_EQ(text("Canvas/Menu/Settings Panel/Statistics/Passed"), "4");
  EXPECT_EQ(text("Canvas/Menu/Settings Panel/Statistics/XP Value"), "100");
  object("Canvas/Menu/Settings Panel/Ambient").component<ui::Toggle>()->setChecked(true);
  frames(1);
  EXPECT_EQ(world.prefs().getInt("AmbientSound"), 3);
  EXPECT_EQ(text("Canvas/Menu/Settings Panel/Level In Use/Level"), "Low");
  click("Canvas/Menu/Settings Panel/High");
  EXPECT_EQ(world.quality().level(), 2);
  frames(1);
  EXPECT_EQ(text("Canvas/Menu/Settings Panel/Level In Use/Level"), "Medium");
  EXPECT_FALSE(world.prefs().hasKey("Quality")) << "neither the stepper nor a preset stores a level";
  click("Canvas/Menu/Settings Panel/Back");
  EXPECT_FALSE(active("Canvas/Menu/Settings Panel"));
}

// Each mode of the main menu leads to its levels: against the clock through the truck choice to the
// cargo level with its countdown running, free driving through the truck choice to the level select,
// and "All levels" straight to it.
TEST_F(MenuRoadTest, EveryModeOfTheMainMenuLeadsToItsLevels) {
  struct Mode {
    const char* button;
    const char* storedMode;  // "" when the button stores none
    const char* nextLine;    // what the selection screen says Drive leads to ("" without it)
    const char* levels;      // the scene the player chooses or plays the levels in
  };
  const Mode modes[] = {
      {"Time Mode", "TimeMode", "Next: cargo against the clock", "Cargo Level"},
      {"Free Mode", "FreeMode", "Next: choose a level", "Level Selects"},
      {"Level Select", "", "", "Level Selects"},
  };
  for (const Mode& mode : modes) {
    SCOPED_TRACE(mode.button);
    world.prefs().deleteAll();
    ASSERT_TRUE(world.loadSceneNow("Main Menu"));
    frames(1);
    click("Canvas/Menu/Play");
    click(std::string("Canvas/Menu/Play Panel/") + mode.button);
    frames(1);
    EXPECT_EQ(world.prefs().getString("GameMode"), mode.storedMode);
    if (*mode.nextLine) {
      EXPECT_EQ(world.scenes().activeSceneIndex(), 1);
      frames(1);
      EXPECT_EQ(text("Canvas/Next Step"), mode.nextLine);
      click("Canvas/Select");
      frames(2);
    }
    EXPECT_EQ(scene(), mode.levels);
  }
  // The last road's cargo level, reached again against the clock, runs its countdown from the lift.
  world.prefs().setString("GameMode", "TimeMode");
  ASSERT_TRUE(world.loadSceneNow("Cargo Level"));
  frames(2);
  EXPECT_TRUE(active("Canvas/Timer"));
}

// The selection screen buys a truck only when the player says so, and says when the coins do not
// cover it; the free-driving road then goes on to a level of the second map and its next level.
TEST_F(MenuRoadTest, FreeDrivingBuysATruckWhenAskedAndGoesOnToTheNextLevelOfTheSecondMap) {
  ASSERT_TRUE(world.loadSceneNow(0));
  frames(1);
  click("Canvas/Menu/Play");
  click("Canvas/Menu/Play Panel/Free Mode");
  frames(2);
  ASSERT_EQ(world.scenes().activeSceneIndex(), 1);

  click("Canvas/Next");
  world.prefs().setInt("Coins", 14999);
  click("Canvas/Select");
  EXPECT_EQ(text("Canvas/Details"), "Sprinter\nNot enough coins: it costs 15,000 $");
  ASSERT_TRUE(active("Canvas/Purchase"));
  EXPECT_EQ(text("Canvas/Purchase/Question"),
            "Not enough coins: the Sprinter costs 15,000 $,\nyou have 14,999 $");
  EXPECT_FALSE(active("Canvas/Purchase/Buy")) << "nothing to buy";
  EXPECT_EQ(text("Canvas/Purchase/Cancel/Label"), "OK");
  click("Canvas/Purchase/Cancel");
  frames(1);
  EXPECT_EQ(world.scenes().activeSceneIndex(), 1) << "the Sprinter costs 15000 coins";

  world.prefs().setInt("Coins", 20000);
  click("Canvas/Select");
  ASSERT_TRUE(active("Canvas/Purchase"));
  EXPECT_EQ(text("Canvas/Purchase/Question"), "Buy the Sprinter for 15,000 $?\nYou have 20,000 $");
  EXPECT_EQ(world.prefs().getInt("Coins"), 20000) << "asked, not spent";
  click("Canvas/Purchase/Cancel");
  frames(1);
  EXPECT_FALSE(active("Canvas/Purchase"));
  EXPECT_EQ(world.prefs().getInt("Coins"), 20000) << "said no";
  EXPECT_FALSE(world.scenes().loadPending());

  click("Canvas/Select");
  click("Canvas/Purchase/Buy");
  EXPECT_EQ(world.prefs().getInt("Coins"), 5000) << "bought once";
  EXPECT_EQ(world.prefs().getInt("KitTruckOwned1"), 3);
  EXPECT_EQ(world.prefs().getInt("TruckID"), 1);
  EXPECT_TRUE(active("Canvas/Loading"));
  frames(1);
  EXPECT_EQ(scene(), "Level Selects");

  click("Canvas/Map Two/Level 3");
  frames(2);
  EXPECT_EQ(scene(), "Map Two");
  EXPECT_EQ(world.prefs().getInt("TruckLevelIDmap2"), 2);
  expectOnlyLevel(3);
  const glm::vec3 start = object("Levels/Level 3/Start").transform().position();
  const glm::vec3 truck = object("Truck").transform().position();
  EXPECT_NEAR(truck.x, start.x, 0.2f);
  EXPECT_NEAR(truck.z, start.z, 0.2f);

  EXPECT_FALSE(active("Canvas/Level Complete"));
  const glm::vec3 goal = object("Levels/Level 3/Goal").transform().position();
  object("Truck").transform().setPosition(goal + glm::vec3(0, 0.6f, 0));
  frames(3);
  ASSERT_TRUE(active("Canvas/Level Complete"));
  EXPECT_EQ(world.prefs().getInt("TotalPassed"), 1);

  click("Canvas/Level Complete/Continue");
  EXPECT_EQ(text("Canvas/Level Complete/Loading Text"), "Loading...");
  frames(2);
  EXPECT_EQ(scene(), "Map Two");
  EXPECT_EQ(world.prefs().getInt("TruckLevelIDmap2"), 3);
  expectOnlyLevel(4);
}

// One level select reaches every level of the build list (every scene a GameManager runs), each
// from a button of its own group, and the cargo level both with its countdown and without.
TEST_F(MenuRoadTest, TheLevelSelectReachesEveryLevelOfTheBuildList) {
  std::set<std::string> levels;
  for (int index = 0; index < world.scenes().sceneCount(); ++index) {
    ASSERT_TRUE(world.loadSceneNow(index));
    if (world.findFirst<GameManager>()) levels.insert(scene());
  }
  ASSERT_GE(levels.size(), 10u);

  ASSERT_TRUE(world.loadSceneNow("Level Selects"));
  std::vector<std::string> buttons;
  for (const auto& found : world.objects()) {
    if (found->component<ui::Button>() && !found->component<ui::BackButton>() && found->effectiveActive())
      buttons.push_back(pathOf(found->transform()));
  }
  std::set<std::string> reached;
  std::map<std::string, bool> cargoCountdown;  // by button
  for (const std::string& button : buttons) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(world.loadSceneNow("Level Selects"));
    frames(1);
    click(button);
    frames(3);
    EXPECT_TRUE(levels.count(scene())) << "not a level: " << scene();
    reached.insert(scene());
    if (scene() == "Cargo Level") cargoCountdown[button] = active("Canvas/Timer");
  }
  EXPECT_EQ(reached, levels);
  EXPECT_EQ(cargoCountdown,
            (std::map<std::string, bool>{{"Canvas/Cargo/Timed", true}, {"Canvas/Cargo/Untimed", false}}));
}

// Past the last level of either map the next level is the map's first.
TEST_F(MenuRoadTest, NextLevelAfterTheLastStartsEachMapAgain) {
  const std::pair<const char*, const char*> maps[] = {{"Map One", "TruckLevelID"},
                                                      {"Map Two", "TruckLevelIDmap2"}};
  for (const auto& [map, key] : maps) {
    // Index 4 is the fifth and last level. It is set before the load so that the map starts on it.
    world.prefs().setInt(key, 4);
    ASSERT_TRUE(world.loadSceneNow(map));
    frames(1);
    expectOnlyLevel(5);
    // The panel is inactive, so it is reached through its parent's transform, which also finds
    // hidden children. Opening it by hand skips the drive to the goal.
    object("Canvas").transform().find("Level Complete")->object().setActive(true);
    click("Canvas/Level Complete/Continue");
    frames(2);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(world.prefs().getInt(key, -1), 0) << map;
    expectOnlyLevel(1);
  }
}

}  // namespace
