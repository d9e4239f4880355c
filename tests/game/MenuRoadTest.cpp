// The menus played through the game's own scenes: the main menu's panels, toggles and settings,
// the mode choice into the selection screen, a truck and a level of the second map, the goal, and
// the level-complete panel's next level, back to the first level after the last.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/types/GameTypes.h"
#include "platform/engine/BuildList.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace {

class MenuRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerGameTypes(registry);
    installGameBackends(world, registry);
    std::string error;
    ASSERT_TRUE(
        engine::loadBuildList(world, registry, std::filesystem::path(TRUCK_SCENES_DIR) / "build.json", error))
        << error;
  }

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
  // Exactly the level `number` (from 1) of the map's five is on.
  void expectOnlyLevel(int number) {
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(active("Levels/Level " + std::to_string(i)), i == number) << i;
  }

  engine::ComponentRegistry registry;
  engine::World world;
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

TEST_F(MenuRoadTest, FromTheTimedModeToTheNextLevelOfTheSecondMap) {
  ASSERT_TRUE(world.loadSceneNow(0));
  frames(1);
  click("Canvas/Menu/Play");
  click("Canvas/Menu/Play Panel/Time Mode");
  frames(1);
  EXPECT_EQ(world.prefs().getString("GameMode"), "TimeMode");
  EXPECT_EQ(world.scenes().activeSceneIndex(), 1);

  click("Canvas/Next");
  world.prefs().setInt("Coins", 14999);
  click("Canvas/Select");
  EXPECT_EQ(world.scenes().activeSceneIndex(), 1) << "the Sprinter costs 15000 coins";
  EXPECT_EQ(text("Canvas/Details"), "Sprinter\nNot enough coins: it costs 15000 $");
  world.prefs().setInt("Coins", 20000);
  click("Canvas/Select");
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

// Past the last level of either map the next level is the map's first.
TEST_F(MenuRoadTest, NextLevelAfterTheLastStartsEachMapAgain) {
  const std::pair<const char*, const char*> maps[] = {{"Map One", "TruckLevelID"},
                                                      {"Map Two", "TruckLevelIDmap2"}};
  for (const auto& [map, key] : maps) {
    world.prefs().setInt(key, 4);
    ASSERT_TRUE(world.loadSceneNow(map));
    frames(1);
    expectOnlyLevel(5);
    object("Canvas").transform().find("Level Complete")->object().setActive(true);
    click("Canvas/Level Complete/Continue");
    frames(2);
    EXPECT_EQ(world.prefs().getInt(key, -1), 0) << map;
    expectOnlyLevel(1);
  }
}

}  // namespace
