// Every level played to its end by the computer driver, with the player's controls, and its result
// panel looked at as the player meets it: with the values of the run filled in and whatever else the
// level shows at that moment (a message of the level, the HUD under the panel). The panel has a title
// and labelled values (the time, the coins, the experience, the pieces counted), it has paid what it
// shows by the time it shows and never again, no advert covers it and no screen opens by itself, its
// layout holds at every window size, language and text size, and its buttons lead where a player
// goes next: the level again, the next level, the garage, the menu.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <imgui.h>

#include "app/driver/DriveLevels.h"
#include "app/driver/DriveRun.h"
#include "app/overlay/GameFonts.h"
#include "app/overlay/LayoutCheck.h"
#include "app/overlay/ScreenControls.h"
#include "app/overlay/TextLook.h"
#include "menu/DisplaySettings.h"
#include "platform/ads/AdSdk.h"
#include "platform/console/ConsoleFormat.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/kit/LevelCompletePanel.h"
#include "platform/kit/ShownNumber.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextCatalogue.h"

namespace {

const std::filesystem::path scenesFolder = std::filesystem::path(TRUCK_SCENES_DIR);
const glm::vec2 screenSizes[] = {{960, 540}, {1280, 720}, {1920, 1080}, {2560, 1440}, {2340, 1080}};
const glm::vec2 referenceScreen{1920, 1080};

// The levels that end: every level the driver plays but the free roam, which is the player's to
// leave.
std::vector<driver::DriveLevel> endingLevels() {
  std::string error;
  std::vector<driver::DriveLevel> levels = driver::levelsOf(scenesFolder, error);
  EXPECT_FALSE(levels.empty()) << error;
  levels.erase(std::remove_if(levels.begin(), levels.end(),
                              [](const driver::DriveLevel& l) { return l.scene == "serbest"; }),
               levels.end());
  return levels;
}

// The result panel on the screen, or nullptr.
engine::SceneObject* shownPanel(engine::World& world) {
  for (kit::LevelCompletePanel* panel : world.findAll<kit::LevelCompletePanel>())
    if (panel->object().effectiveActive()) return &panel->object();
  return nullptr;
}

bool under(const engine::SceneObject& object, const engine::SceneObject& panel) {
  for (const engine::Transform* t = &object.transform(); t; t = t->parent())
    if (&t->object() == &panel) return true;
  return false;
}

bool hasLetters(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) || c >= 0x80; });
}

// The options every run of a level gets: the player comes from the main menu (where the advertising
// manager starts and loads its adverts), and the coins and experience held before the level are noted.
struct Before {
  int coins = 0;
  int xp = 0;
};
driver::DriveOptions optionsFor(Before& before) {
  driver::DriveOptions options;
  options.seed = 1;
  options.scenesDir = scenesFolder;
  options.beforeLevel = [&before](engine::World& world) {
    ASSERT_TRUE(world.loadSceneNow("Main Menu"));
    for (int frame = 0; frame < 300; ++frame) world.step(0.02f);
    before.coins = world.prefs().getInt("Coins");
    before.xp = world.prefs().getInt("LevelXP");
  };
  return options;
}

// Runs `level` to its end and hands its world to `atEnd`.
void play(const driver::DriveLevel& level, Before& before, const std::function<void(engine::World&)>& atEnd) {
  driver::DriveOptions options = optionsFor(before);
  options.atEnd = atEnd;
  const driver::DriveResult result = driver::driveLevel(level, options);
  EXPECT_TRUE(result.finished) << level.title() << ": " << result.why;
}

class ResultPanels : public ::testing::Test {
 protected:
  void SetUp() override {
    fonts = app::GameFonts::addTo(atlas);
    ASSERT_TRUE(atlas.Build());
    std::string error;
    ASSERT_TRUE(turkish.read(scenesFolder / "lang/tr.json", error)) << error;
  }

  ImFontAtlas atlas;
  app::GameFonts fonts;
  ui::TextCatalogue turkish;
};

TEST_F(ResultPanels, EachLevelEndsOnAPanelThatTellsWhatTheRunEarnedAndPaysItOnce) {
  for (const driver::DriveLevel& level : endingLevels()) {
    SCOPED_TRACE(level.title());
    Before before;
    play(level, before, [&](engine::World& world) {
      engine::SceneObject* panel = shownPanel(world);
      ASSERT_TRUE(panel) << level.title() << " ended without a result panel";
      const auto& result = *panel->component<kit::LevelCompletePanel>();
      std::vector<const ui::Text*> texts;
      for (const app::ScreenControls& c : app::ScreenControls::gather(world))
        if (c.text && !c.text->text.empty() && under(*c.object, *panel)) texts.push_back(c.text);
      ASSERT_FALSE(texts.empty());
      // The title: the highest text of the panel, in words.
      const ui::Text* title =
          *std::max_element(texts.begin(), texts.end(), [](const ui::Text* a, const ui::Text* b) {
            return a->rect.pixelRect(referenceScreen).y < b->rect.pixelRect(referenceScreen).y;
          });
      EXPECT_TRUE(hasLetters(title->text)) << "the panel's top line is \"" << title->text << "\", no title";
      // Each value shows, with its label beside it on the same line, to its left.
      auto labelled = [&](const ui::Text* value, const char* what, bool clock = false) {
        if (!value) {
          ADD_FAILURE() << "the panel does not show " << what;
          return;
        }
        const bool reads = clock ? std::regex_match(value->text, std::regex(R"(\d+:\d\d)"))
                                 : kit::shownNumber(value->text).has_value();
        EXPECT_TRUE(value->object().effectiveActive() && reads) << what << ": \"" << value->text << "\"";
        const ui::PixelRect v = value->rect.pixelRect(referenceScreen);
        const bool besideLabel = std::any_of(texts.begin(), texts.end(), [&](const ui::Text* label) {
          const ui::PixelRect l = label->rect.pixelRect(referenceScreen);
          return label != value && hasLetters(label->text) &&
                 std::abs((l.y + l.height / 2) - (v.y + v.height / 2)) < v.height / 2 &&
                 l.x + l.width <= v.x + 1.0f && v.x - (l.x + l.width) < 200.0f;
        });
        EXPECT_TRUE(besideLabel) << what << " (\"" << value->text << "\") has no label beside it";
      };
      const ui::Text* coins = result.paidFrom ? result.paidFrom.get() : result.rewardText.get();
      labelled(coins, "the coins");
      labelled(result.xpText.get(), "the experience");
      labelled(result.timeText.get(), "the time", true);
      if (result.countFrom)
        labelled(result.countText ? result.countText.get() : result.countFrom.get(), "the count");
      // Paid by the time it shows: what it shows, in the balance and the experience.
      const int paid = world.prefs().getInt("Coins") - before.coins;
      const int gained = world.prefs().getInt("LevelXP") - before.xp;
      if (coins) {
        EXPECT_EQ(kit::shownNumber(coins->text).value_or(-1), paid) << "coins shown: " << coins->text;
      }
      if (result.xpText) {
        EXPECT_EQ(kit::shownNumber(result.xpText->text).value_or(-1), gained);
      }
      EXPECT_GT(paid, 0);
      // ... and once: some seconds later nothing more is paid, no advert covers the panel and the
      // screen is the same.
      const int scene = world.scenes().activeSceneIndex();
      for (int frame = 0; frame < 250; ++frame) world.step(0.02f);
      EXPECT_EQ(world.prefs().getInt("Coins") - before.coins, paid);
      EXPECT_EQ(world.prefs().getInt("LevelXP") - before.xp, gained);
      EXPECT_FALSE(world.of<ads::AdSdk>().screen()) << "an advert covers the result panel";
      EXPECT_EQ(world.scenes().activeSceneIndex(), scene);
      EXPECT_FALSE(world.scenes().loadPending());
      EXPECT_TRUE(panel->effectiveActive());
    });
  }
}

// The layout checks of every screen (tests/overlay/LayoutTest.cpp) on the screen a level ends on,
// with the run's values in the panel's texts.
TEST_F(ResultPanels, FitEveryWindowSizeInEachLanguageAndTextSizeAsTheyShow) {
  std::vector<std::string> report;
  for (const driver::DriveLevel& level : endingLevels()) {
    Before before;
    play(level, before, [&](engine::World& world) {
      std::set<std::string> seen;
      const ui::TextCatalogue* const languages[] = {nullptr, &turkish};
      for (const ui::TextCatalogue* language : languages) {
        for (int percent : DisplaySettings::uiScales) {
          app::LayoutCheck layout(*fonts.texts, {language, static_cast<float>(percent) / 100.0f});
          for (const glm::vec2& size : screenSizes)
            for (const std::string& problem : layout.problems(world, size)) {
              const std::string fault = std::regex_replace(problem, std::regex(R"( ?\[[^\]]*\])"), "");
              if (seen.insert(fault).second)
                report.push_back(level.title() + " at its end (" + (language ? "Turkish" : "English") +
                                 " at " + std::to_string(percent) + " %, " +
                                 std::to_string(static_cast<int>(size.x)) + "x" +
                                 std::to_string(static_cast<int>(size.y)) + "): " + problem);
            }
        }
      }
    });
  }
  std::string lines;
  for (const std::string& line : report) lines += line + "\n";
  EXPECT_TRUE(report.empty()) << report.size() << " layout problems:\n" << lines;
}

// Each button of the panel leads to a scene: the level again, the garage and the menu are there,
// and at most one other scene (the next level); none quits the game or stays on the panel.
TEST_F(ResultPanels, LeadTheLevelAgainToTheNextToTheGarageAndToTheMenu) {
  for (const driver::DriveLevel& level : endingLevels()) {
    SCOPED_TRACE(level.title());
    std::vector<std::string> buttons;
    Before before;
    play(level, before, [&](engine::World& world) {
      engine::SceneObject* panel = shownPanel(world);
      ASSERT_TRUE(panel);
      for (const app::ScreenControls& c : app::ScreenControls::gather(world))
        if (c.button && under(*c.object, *panel)) buttons.push_back(console::format::pathOf(*c.object));
    });
    std::set<std::string> others;
    bool again = false, garage = false, menu = false;
    for (const std::string& path : buttons) {
      play(level, before, [&](engine::World& world) {
        engine::SceneObject* button = world.find(path);
        ASSERT_TRUE(button && button->component<ui::Button>()->click()) << path;
        EXPECT_FALSE(world.application().quitRequested()) << path << " quits the game";
        ASSERT_TRUE(world.scenes().loadPending()) << path << " leads nowhere";
        const std::string target = world.scenes().buildList()[world.scenes().pendingIndex()].name;
        if (target == level.scene) {
          again = true;
        } else if (target == "Garage") {
          garage = true;
        } else if (world.scenes().pendingIndex() == 0) {
          menu = true;
        } else {
          others.insert(target);
        }
      });
    }
    EXPECT_TRUE(again) << "no button plays the level again";
    EXPECT_TRUE(garage) << "no button leads to the garage";
    EXPECT_TRUE(menu) << "no button leads to the main menu";
    EXPECT_LE(others.size(), 1u) << "the panel leads to " << others.size() << " other scenes";
  }
}

}  // namespace
