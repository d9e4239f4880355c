// The panels over a level hold it still while they show, as the pause panel does, and closing them
// resumes play; the options panel's weather list shows the weather in use.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/types/GameTypes.h"
#include "core/GameManager.h"
#include "game/GameSceneTest.h"
#include "platform/engine/BuildList.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"

namespace {

class LevelPanels : public GameSceneTest {
 protected:
  void frames(int count) {
    for (int i = 0; i < count; ++i) world.step(0.02f);
  }
  double gameTime() const { return world.time().time; }
  // Every level of the build list: the scenes a GameManager runs.
  std::vector<std::string> levels() {
    std::vector<std::string> names;
    for (int index = 0; index < world.scenes().sceneCount(); ++index) {
      EXPECT_TRUE(world.loadSceneNow(index));
      if (world.findFirst<GameManager>()) names.push_back(world.scenes().activeSceneName());
    }
    return names;
  }
  // The hidden panels of the level's screen: a background of their own (an image that is no button's
  // face) and a control to work, as against a line of text or a prompt button over the drive.
  std::vector<engine::SceneObject*> hiddenPanels() {
    std::vector<engine::SceneObject*> panels;
    engine::SceneObject* canvas = world.find("Canvas");
    if (!canvas) return panels;
    const auto background = [](const engine::SceneObject& o) {
      return o.component<ui::Image>() && !o.component<ui::Button>();
    };
    for (engine::Transform* child : canvas->transform().children()) {
      engine::SceneObject& panel = child->object();
      if (panel.ownActive()) continue;
      bool hasBackground = background(panel);
      for (engine::Transform* part : child->children())
        hasBackground = hasBackground || background(part->object());
      if (hasBackground && holdsButton(*child)) panels.push_back(&panel);
    }
    return panels;
  }
  static bool holdsButton(const engine::Transform& placement) {
    if (placement.object().component<ui::Button>()) return true;
    for (const engine::Transform* child : placement.children()) {
      if (holdsButton(*child)) return true;
    }
    return false;
  }
  void click(const std::string& path) {
    engine::SceneObject* found = world.find(path);
    ASSERT_NE(found, nullptr) << path;
    found->component<ui::Button>()->onClick.invoke();
  }
};

TEST_F(LevelPanels, EveryPanelOverALevelHoldsItWhileItShowsAndClosingItResumesPlay) {
  int panelsSeen = 0;
  for (const std::string& level : levels()) {
    ASSERT_TRUE(world.loadSceneNow(level));
    frames(5);
    const std::vector<engine::SceneObject*> panels = hiddenPanels();
    EXPECT_FALSE(panels.empty()) << level;
    for (engine::SceneObject* panel : panels) {
      SCOPED_TRACE(level + ": " + panel->name());
      ++panelsSeen;
      panel->setActive(true);
      frames(1);
      const double shownAt = gameTime();
      frames(25);
      EXPECT_EQ(gameTime(), shownAt) << "the level went on under the panel";
      panel->setActive(false);
      frames(25);
      EXPECT_GT(gameTime(), shownAt + 0.4) << "closing the panel left the level stopped";
    }
  }
  EXPECT_GE(panelsSeen, 30);
}

// As the player works it: the options button opens the panel and the level stands; its close button,
// or the options button again, resumes the level; a panel opened over another keeps the level held
// until the last one closes.
TEST_F(LevelPanels, TheOptionsPanelHoldsTheLevelUntilItCloses) {
  ASSERT_TRUE(world.loadSceneNow("Trailer Level"));
  frames(5);
  click("Canvas/Options Button");
  const double openedAt = gameTime();
  frames(50);
  EXPECT_EQ(gameTime(), openedAt);
  click("Canvas/Options/Close");
  frames(50);
  EXPECT_NEAR(gameTime(), openedAt + 1.0, 0.03);

  click("Canvas/Options Button");
  frames(1);
  click("Canvas/Options Button");
  const double toggledAt = gameTime();
  frames(10);
  EXPECT_GT(gameTime(), toggledAt) << "the options button closes the panel too";

  ASSERT_TRUE(world.loadSceneNow("serbest"));
  frames(5);
  click("Canvas/Options Button");
  click("Canvas/Options/Developer");
  click("Canvas/Developer/Close");
  const double innerClosedAt = gameTime();
  frames(10);
  EXPECT_EQ(gameTime(), innerClosedAt) << "the options panel is still open";
  click("Canvas/Options/Close");
  frames(10);
  EXPECT_GT(gameTime(), innerClosedAt);
}

// The weather list shows the sky the level is drawn with, from the start and after each choice.
TEST_F(LevelPanels, TheWeatherListShowsTheWeatherInUse) {
  const std::map<std::string, std::string> entryOfSky = {
      {"Sunset", "Sunset"}, {"PartlyCloudy", "Partly cloudy"}, {"Sunny", "Sunny"}, {"Overcast", "Overcast"}};
  const auto skyShown = [&] {
    const auto& sky = world.of<render::RenderSystem>().settings().skyMaterial();
    if (!sky) return std::string("no sky");
    auto entry = entryOfSky.find(sky->name());
    return entry == entryOfSky.end() ? "sky " + sky->name() : entry->second;
  };
  int lists = 0;
  for (const std::string& level : levels()) {
    ASSERT_TRUE(world.loadSceneNow(level));
    frames(2);
    engine::SceneObject* canvas = world.find("Canvas");
    engine::Transform* found = canvas ? canvas->transform().find("Options/Weather") : nullptr;
    if (!found) continue;
    ++lists;
    auto* weather = found->object().component<ui::Dropdown>();
    ASSERT_NE(weather, nullptr) << level;
    EXPECT_EQ(weather->shownText(), skyShown()) << level << " at the start";
    for (int entry = 0; entry < static_cast<int>(weather->options().size()); ++entry) {
      weather->setValue(entry);
      EXPECT_EQ(weather->shownText(), skyShown()) << level << ", entry " << entry;
    }
  }
  EXPECT_GE(lists, 8);
}

}  // namespace
