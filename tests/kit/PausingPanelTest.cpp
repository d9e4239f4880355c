// Panels over a level: showing one holds the level, closing the last one shown resumes it, and a
// scene that goes away with a panel open leaves the game running for the next one.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/kit/PausingPanel.h"

namespace kit_test {
namespace {

class PausingPanelTest : public ::testing::Test {
 protected:
  PausingPanelTest() {
    std::vector<engine::SceneEntry> entries;
    for (const char* name : {"Level", "Menu"})
      entries.push_back({name, {}, std::make_shared<engine::CodeScene>([](engine::World&) {})});
    world.scenes().setBuildList(std::move(entries));
    world.loadSceneNow("Level");
  }
  engine::SceneObject& panel(const char* name, engine::SceneObject* parent = nullptr) {
    engine::SceneObject& made = world.createObject(name);
    if (parent) made.transform().setParent(&parent->transform());
    made.setActive(false);
    made.add<kit::PausingPanel>();
    return made;
  }
  float scale() const { return world.time().timeScale; }

  engine::World world;
};

TEST_F(PausingPanelTest, TheLevelStandsUntilTheLastPanelCloses) {
  engine::SceneObject& options = panel("Options");
  engine::SceneObject& developer = panel("Developer");
  engine::SceneObject& inner = panel("Inner", &options);
  inner.setActive(true);  // shows with its outer panel
  options.setActive(true);
  EXPECT_EQ(scale(), 0.0f);
  developer.setActive(true);
  developer.setActive(false);
  EXPECT_EQ(scale(), 0.0f) << "the options panel is still open";
  options.setActive(false);  // and the inner one with it
  EXPECT_EQ(scale(), 1.0f);
  options.setActive(true);
  options.setActive(false);
  EXPECT_EQ(scale(), 1.0f);
}

// A level left from an open panel (a result panel's Menu or Home, which load a menu without a
// manager of its own) does not hand the next scene a stopped game, even when something stopped it
// again in the panel's last frame.
TEST_F(PausingPanelTest, ASceneLeftWithAPanelOpenLeavesTheGameRunning) {
  engine::SceneObject& gameOver = panel("Game Over");
  panel("Options").setActive(true);
  gameOver.setActive(true);
  world.time().timeScale = 1.0f;  // the panel's Menu button
  world.scenes().loadScene("Menu");
  world.time().timeScale = 0.0f;  // the level's game over once more, in that last frame
  world.step(0.02f);
  EXPECT_EQ(world.scenes().activeSceneName(), "Menu");
  EXPECT_EQ(scale(), 1.0f);
}

}  // namespace
}  // namespace kit_test
