// What the store keeps from run to run, played through the game's own scenes on a store file: the
// first-run values after "clear data", and the graphics quality (only the settings dropdown's
// choice is kept; the settings screen shows it and writes nothing as it opens).

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "app/types/GameTypes.h"
#include "platform/engine/BuildList.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"

namespace {

namespace fs = std::filesystem;

// One run of the game: a world on the store file, the game's backends and its build list.
struct GameRun {
  explicit GameRun(const fs::path& file) : world(engine::WorldOptions{file, 0}) {
    registerGameTypes(registry);
    installGameBackends(world, registry);
    std::string error;
    if (!engine::loadBuildList(world, registry, fs::path(TRUCK_SCENES_DIR) / "build.json", error))
      ADD_FAILURE() << error;
  }
  ~GameRun() { world.prefs().save(); }  // the game saves as it quits

  void load(const std::string& scene, int frames = 2) {
    ASSERT_TRUE(world.loadSceneNow(scene)) << scene;
    step(frames);
  }
  void step(int frames) {
    for (int i = 0; i < frames; ++i) world.step(0.02f);
  }
  engine::SceneObject& object(const std::string& path) {
    engine::SceneObject* found = world.find(path);
    if (!found) throw std::runtime_error("no active object " + path);
    return *found;
  }
  // An object that may be inactive, by its path from a root.
  engine::SceneObject& anyObject(const std::string& root, const std::string& path) {
    return object(root).transform().find(path)->object();
  }
  void click(const std::string& path) { object(path).component<ui::Button>()->onClick.invoke(); }
  ui::Dropdown& qualityDropdown() {
    return *object("Canvas/Menu/Settings Panel/Quality").component<ui::Dropdown>();
  }
  void openSettings() {
    click("Canvas/Menu/Settings");
    step(1);
  }

  engine::ComponentRegistry registry;
  engine::World world;
};

class StoredChoices : public ::testing::Test {
 protected:
  StoredChoices() : folder(fs::temp_directory_path() / ("stored-choices-" + std::to_string(::getpid()))) {
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~StoredChoices() override { fs::remove_all(folder); }
  std::unique_ptr<GameRun> startRun() { return std::make_unique<GameRun>(folder / "prefs.sqlite"); }

  const fs::path folder;
};

TEST_F(StoredChoices, AfterClearDataTheNextStartWritesTheFirstRunValuesAgain) {
  auto game = startRun();
  game->load("Main Menu");
  EXPECT_EQ(game->world.prefs().getInt("Coins"), 2000);
  game->load("Cargo Level");
  game->anyObject("Canvas", "Options").setActive(true);
  game->click("Canvas/Options/Clear Data");
  game->step(2);
  EXPECT_EQ(game->world.prefs().size(), 0u);
  // A level of the first map pays for its pass.
  game->world.prefs().setInt("TruckLevelID", 0);
  game->load("Map One");
  const glm::vec3 goal = game->object("Levels/Level 1/Goal").transform().position();
  game->object("Truck").transform().setPosition(goal + glm::vec3(0, 0.6f, 0));
  game->step(3);
  ASSERT_TRUE(game->world.find("Canvas/Level Complete"));
  EXPECT_EQ(game->world.prefs().getInt("Coins"), 100);
  EXPECT_EQ(game->world.prefs().getInt("LevelXP"), 10);
  game->load("Main Menu");
  EXPECT_EQ(game->world.prefs().getInt("Coins"), 2000);
  EXPECT_EQ(game->world.prefs().getInt("LevelXP"), 1);
  EXPECT_EQ(game->world.prefs().getInt("AmbientSound"), 3);
}

TEST_F(StoredChoices, OnlyTheDropdownsQualityLastsAndTheNextRunStartsAtIt) {
  {
    auto game = startRun();
    EXPECT_EQ(game->world.quality().level(), 0) << "no \"Quality\" stored: the dropdown's first entry";
    game->load("Main Menu");
    game->openSettings();
    EXPECT_EQ(game->qualityDropdown().value(), 0);
    EXPECT_FALSE(game->world.prefs().hasKey("Quality")) << "opening the screen writes nothing";
    game->qualityDropdown().choose(4);
    EXPECT_EQ(game->world.prefs().getInt("Quality"), 4);
    EXPECT_EQ(game->world.quality().level(), 4);
    game->click("Canvas/Menu/Settings Panel/High");  // a preset: applied, not stored
    EXPECT_EQ(game->world.quality().level(), 2);
    game->click("Canvas/Menu/Graphics/Down");  // the menu's stepper: neither
    EXPECT_EQ(game->world.quality().level(), 1);
    game->load("Parking Level");  // its start lowers the level to the lowest
    EXPECT_EQ(game->world.quality().level(), 0);
  }
  auto next = startRun();
  EXPECT_EQ(next->world.quality().level(), 4);
  EXPECT_FALSE(next->world.prefs().hasKey("KitGraphicsLevel"));
  next->load("Main Menu");
  EXPECT_EQ(next->object("Canvas/Menu/Graphics/Level").component<ui::Text>()->text, "Very High");
  next->openSettings();
  EXPECT_EQ(next->qualityDropdown().value(), 4);
  EXPECT_EQ(next->qualityDropdown().shownText(), "Very High");
}

// However the stored choice and the level in use stand, opening the settings screen changes neither.
TEST_F(StoredChoices, OpeningTheSettingsScreenWritesAndAppliesNothing) {
  struct Case {
    const char* name;
    int stored;  // -1: none
    int inUse;   // the level a preset left in use
  };
  const Case cases[] = {{"fresh store", -1, 0}, {"a choice", 3, 3}, {"a preset after a choice", 5, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto game = startRun();
    game->load("Main Menu");
    if (c.stored >= 0) game->world.prefs().setInt("Quality", c.stored);
    game->world.quality().setLevel(c.inUse, true);
    game->load("Main Menu");  // back to the menu from elsewhere
    const std::vector<std::pair<std::string, prefs::PrefValue>> before = game->world.prefs().rows();
    game->openSettings();
    EXPECT_EQ(game->qualityDropdown().value(), c.stored < 0 ? 0 : c.stored);
    EXPECT_EQ(game->world.quality().level(), c.inUse);
    EXPECT_EQ(game->world.prefs().rows(), before);
    game->world.prefs().deleteAll();
  }
}

}  // namespace
