// The map loaders switch on the chosen level only; the level-complete panel's continue steps move
// on to the next level of their map and, past the last one, start the map again.

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "MenuFixture.h"
#include "menu/LevelCompletePanelActions.h"
#include "menu/LevelLoader.h"
#include "menu/Levelloaderiki.h"
#include "platform/kit/LevelCompletePanel.h"

namespace menu_test {
namespace {

// Builds two small map scenes, one for each loader type, and checks which level objects are active
// after a load. The stored level index drives everything: a loader reads its map's key when the
// scene starts, and a continue action writes the next index and loads the map again. The tests
// therefore set the key, load the scene, step the world and compare the active levels with the
// expected ones. The level count is shared by the scene builder, the panel and the helpers, so
// they agree on which level is last.
constexpr int levelCount = 5;

// A map scene: five level objects under a loader, and a level-complete panel with its loading text.
template <class Loader>
void buildMap(engine::World& world) {
  // The names "Level 0" to "Level 4" are what activeLevels looks up later, so the two loops must
  // build them alike.
  Loader& loader = world.createObject("Map").add<Loader>();
  for (int i = 0; i < levelCount; ++i) {
    loader.Levels.push_back(world.createObject("Level " + std::to_string(i)));
  }
  engine::SceneObject& panel = world.createObject("Panel");
  auto& complete = panel.add<kit::LevelCompletePanel>();
  complete.loadingText = world.createObject("Loading Text").add<ui::Text>();
  // Has to match the number of levels given to the loader, since it decides when a continue wraps:
  // with 5, index 4 is the last level.
  complete.levelCount = levelCount;
  panel.add<LevelCompletePanelActions>();
}

// Relies on find passing over inactive objects, so a level that exists but is switched off counts
// as false.
std::vector<bool> activeLevels(engine::World& world) {
  std::vector<bool> active;
  for (int i = 0; i < levelCount; ++i) {
    active.push_back(world.find("Level " + std::to_string(i)) != nullptr);
  }
  return active;
}

// An index outside 0 to 4 gives a list with no active level, which is what the loaders are
// expected to show for 5, -1 or INT_MAX.
std::vector<bool> only(int index) {
  std::vector<bool> levels(levelCount, false);
  if (index >= 0 && index < levelCount) levels[static_cast<std::size_t>(index)] = true;
  return levels;
}

class LevelLoadersTest : public MenuFixture {
 protected:
  LevelLoadersTest() {
    useScenes({{"Map One", buildMap<LevelLoader>}, {"Map Two", buildMap<Levelloaderiki>}});
  }
  // Looks the panel up on each call, because a scene load replaces it and a kept reference would
  // dangle.
  kit::LevelCompletePanel& panel() { return *world.findFirst<kit::LevelCompletePanel>(); }
  LevelCompletePanelActions& actions() { return *world.findFirst<LevelCompletePanelActions>(); }
};

TEST_F(LevelLoadersTest, OnlyTheStoredLevelIsActive) {
  struct Case {
    const char* scene;
    const char* key;
    std::optional<int> stored;
  };
  const Case cases[] = {
      {"Map One", "TruckLevelID", std::nullopt},
      {"Map One", "TruckLevelID", 2},
      {"Map One", "TruckLevelID", 4},
      {"Map One", "TruckLevelID", 5},
      {"Map One", "TruckLevelID", -1},
      {"Map Two", "TruckLevelIDmap2", std::nullopt},
      {"Map Two", "TruckLevelIDmap2", 3},
      {"Map Two", "TruckLevelIDmap2", INT_MAX},
  };
  for (const Case& c : cases) {
    // The world is shared by all the cases, so the keys of the previous one are cleared first. A
    // missing key must then read as level 0.
    world.prefs().deleteAll();
    if (c.stored) world.prefs().setInt(c.key, *c.stored);
    // The other map's key does not count.
    world.prefs().setInt(std::string(c.key) == "TruckLevelID" ? "TruckLevelIDmap2" : "TruckLevelID", 1);
    ASSERT_TRUE(world.loadSceneNow(c.scene));
    frames(1);
    EXPECT_EQ(activeLevels(world), only(c.stored.value_or(0))) << c.scene << " " << c.stored.value_or(-99);
  }
}

TEST_F(LevelLoadersTest, Continuemap2MovesOnToTheNextLevelOfTheSecondMap) {
  ASSERT_TRUE(world.loadSceneNow("Map Two"));
  frames(1);
  EXPECT_EQ(activeLevels(world), only(0));
  actions().Continuemap2();
  EXPECT_EQ(panel().loadingText->text, "Loading...");
  EXPECT_EQ(world.prefs().getInt("TruckLevelIDmap2", -1), 1);
  EXPECT_FALSE(world.prefs().hasKey("TruckLevelID"));
  // Two steps are needed: the pending load has to complete, and the loader in the new scene has to
  // start and read the stored index.
  frames(2);
  EXPECT_EQ(activeScene(), "Map Two");
  EXPECT_EQ(activeLevels(world), only(1));
}

// From the last level (and from a damaged index) the map starts again at its first level.
TEST_F(LevelLoadersTest, ContinuingPastTheLastLevelStartsTheMapAgain) {
  struct Case {
    const char* scene;
    const char* key;
    void (*press)(engine::World&);
  };
  const Case cases[] = {
      {"Map Two", "TruckLevelIDmap2",
       [](engine::World& w) { w.findFirst<LevelCompletePanelActions>()->Continuemap2(); }},
      {"Map One", "TruckLevelID",
       [](engine::World& w) { w.findFirst<kit::LevelCompletePanel>()->Continue(); }},
  };
  for (const Case& c : cases) {
    // The stored values are 4, 8, -7 and INT_MAX, and each must lead back to 0. With INT_MAX,
    // adding one before checking the range would overflow.
    for (int stored : {levelCount - 1, levelCount + 3, -7, INT_MAX}) {
      world.prefs().setInt(c.key, stored);
      ASSERT_TRUE(world.loadSceneNow(c.scene));
      frames(1);
      c.press(world);
      EXPECT_EQ(world.prefs().getInt(c.key, -1), 0) << c.scene << " from " << stored;
      frames(2);
      EXPECT_EQ(activeLevels(world), only(0)) << c.scene << " from " << stored;
    }
  }
}

TEST_F(LevelLoadersTest, TheKitsContinueMovesOnInTheFirstMap) {
  world.prefs().setInt("TruckLevelID", 2);
  ASSERT_TRUE(world.loadSceneNow("Map One"));
  frames(1);
  panel().Continue();
  EXPECT_EQ(panel().loadingText->text, "Loading...");
  EXPECT_EQ(world.prefs().getInt("TruckLevelID"), 3);
  frames(2);
  EXPECT_EQ(activeLevels(world), only(3));
}

}  // namespace
}  // namespace menu_test
