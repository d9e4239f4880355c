// The pause of a window that loses the focus, in every level of the game: the level stops as its
// pause button stops it and the Paused panel's Resume goes on with it; a level already stopped, and
// a menu, are left alone.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/leveldriver/FocusPause.h"
#include "app/types/GameTypes.h"
#include "core/GameManager.h"
#include "platform/engine/BuildList.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/ui/BackButton.h"

namespace leveldriver_test {
namespace {

class FocusPauseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerGameTypes(registry);
    installGameBackends(world, registry);
    std::string error;
    ASSERT_TRUE(
        engine::loadBuildList(world, registry, std::filesystem::path(TRUCK_SCENES_DIR) / "build.json", error))
        << error;
  }
  void load(const std::string& scene) {
    ASSERT_TRUE(world.loadSceneNow(scene)) << scene;
    for (int i = 0; i < 3; ++i) world.step(1.0f / 60);
  }

  engine::ComponentRegistry registry;
  engine::World world;
};

TEST_F(FocusPauseTest, EveryLevelPausesAsItsPauseButtonDoesAndResumesFromThePausedPanel) {
  int levels = 0;
  for (const auto& entry : world.scenes().buildList()) {
    load(entry.name);
    if (!world.findFirst<GameManager>()) {
      EXPECT_EQ(app::pauseForLostFocus(world), nullptr) << entry.name << ": no level, nothing to pause";
      continue;
    }
    ++levels;
    ASSERT_NE(world.time().timeScale, 0.0f) << entry.name;
    engine::SceneObject* pressed = app::pauseForLostFocus(world);
    ASSERT_NE(pressed, nullptr) << entry.name << ": no pause button found";
    world.step(1.0f / 60);
    EXPECT_EQ(world.time().timeScale, 0.0f) << entry.name;
    // Paused already: a second loss of focus presses nothing (it would not resume it either).
    EXPECT_EQ(app::pauseForLostFocus(world), nullptr) << entry.name;
    // The back key (Escape) presses the Paused panel's Resume, drawn on top of the pause button.
    ASSERT_TRUE(ui::BackButton::pressTopmost(world)) << entry.name;
    world.step(1.0f / 60);
    EXPECT_EQ(world.time().timeScale, 1.0f) << entry.name << ": the panel that opened resumes the level";
  }
  EXPECT_GE(levels, 8);
}

TEST_F(FocusPauseTest, ALevelShowingItsResultIsLeftAlone) {
  load("Cargo Level");
  GameManager::Instance->GameOver();
  world.step(1.0f / 60);
  EXPECT_EQ(app::pauseForLostFocus(world), nullptr);
}

}  // namespace
}  // namespace leveldriver_test
