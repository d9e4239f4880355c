// Every screen of the game keeps its layout at the window sizes players use, from a small laptop
// window to a large monitor and a phone held sideways: nothing overlaps, nothing leaves the screen,
// every text fits its box, every button shows a label. Each scene is checked as it starts (in each
// steering layout of the driving levels) and with each of its hidden panels opened in turn, in each
// language of the game (every text shown with its entry there) and at each text size of the settings.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <imgui.h>

#include "app/overlay/GameFonts.h"
#include "app/overlay/LayoutCheck.h"
#include "app/overlay/ScreenControls.h"
#include "app/overlay/TextLook.h"
#include "app/overlay/WindowTexts.h"
#include "app/types/GameTypes.h"
#include "core/Vocabulary.h"
#include "driving/InputSystem.h"
#include "driving/RouteLaps.h"
#include "driving/RouteProgress.h"
#include "menu/DisplaySettings.h"
#include "overlay/HiddenPanels.h"
#include "platform/console/ConsoleFormat.h"
#include "platform/engine/BuildList.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/kit/CouplingShown.h"
#include "platform/kit/GoalHint.h"
#include "platform/kit/LevelTitle.h"
#include "platform/kit/TruckModel.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextCatalogue.h"

namespace {

const std::filesystem::path scenesFolder = std::filesystem::path(TRUCK_SCENES_DIR);

const glm::vec2 screenSizes[] = {{960, 540}, {1280, 720}, {1920, 1080}, {2560, 1440}, {2340, 1080}};

// The steering layouts a driving level can show ("ControlType"): wheel, buttons, tilt.
const int steeringLayouts[] = {0, 1, 3};

class Layout : public ::testing::Test {
 protected:
  void SetUp() override {
    fonts = app::GameFonts::addTo(atlas);
    ASSERT_TRUE(atlas.Build());
    registerGameTypes(registry);
    installGameBackends(world, registry);
    std::string error;
    ASSERT_TRUE(engine::loadBuildList(world, registry, scenesFolder / "build.json", error)) << error;
    ASSERT_TRUE(turkish.read(scenesFolder / "lang/tr.json", error)) << error;
  }

  // The problems of the screen as the world shows it now, each once with the sizes it shows at.
  std::map<std::string, std::string> problems() {
    std::map<std::string, std::string> found;
    app::LayoutCheck layout(*fonts.texts, look);
    for (const glm::vec2& size : screenSizes) {
      const std::string sizeName =
          std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
      for (const std::string& problem : layout.problems(world, size)) {
        // The same fault at another size differs only in its pixel rectangles.
        std::string& sizes = found[std::regex_replace(problem, std::regex(R"( ?\[[^\]]*\])"), "")];
        sizes += (sizes.empty() ? "" : ", ") + sizeName;
      }
    }
    return found;
  }

  std::vector<engine::SceneObject*> hiddenPanels() { return overlay_test::hiddenPanels(world); }

  // Checks one scene as it starts and with each panel open; each fault of a scene is reported once,
  // with the first state it shows in and the sizes it shows at.
  void checkScene(const std::string& scene, const std::string& state) {
    ASSERT_TRUE(world.loadSceneNow(scene)) << scene;
    for (int frame = 0; frame < 3; ++frame) world.step(0.02f);
    auto add = [&](const std::string& where, const std::map<std::string, std::string>& found) {
      for (const auto& [problem, sizes] : found) {
        if (!seen.insert(scene + problem).second) continue;
        report.push_back(where + ": " + problem + (sizes == allSizes ? "" : " (at " + sizes + ")"));
      }
    };
    add(state, problems());
    for (engine::SceneObject* panel : hiddenPanels()) {
      panel->setActive(true);
      add(state + " with '" + console::format::pathOf(*panel) + "' open", problems());
      panel->setActive(false);
    }
  }

  ui::TextCatalogue turkish;
  app::TextLook look;  // the language and text size checked
  std::set<std::string> seen;
  std::vector<std::string> report;
  const std::string allSizes = "960x540, 1280x720, 1920x1080, 2560x1440, 2340x1080";
  ImFontAtlas atlas;
  app::GameFonts fonts;
  engine::ComponentRegistry registry;
  engine::World world;
};

TEST_F(Layout, EveryScreenFitsEveryWindowSizeInEachLanguageAndTextSize) {
  const ui::TextCatalogue* const languages[] = {nullptr, &turkish};  // English is the game's own
  for (const ui::TextCatalogue* language : languages) {
    for (int percent : DisplaySettings::uiScales) {
      look = {language, static_cast<float>(percent) / 100.0f};
      const std::string named =
          std::string(language ? "Turkish" : "English") + " at " + std::to_string(percent) + " %";
      for (const auto& entry : world.scenes().buildList()) {
        checkScene(entry.name, named + ", '" + entry.name + "'");
        if (!world.findFirst<InputSystem>()) continue;
        for (int layout : steeringLayouts) {
          if (layout == 0) continue;  // the layout of a new player, checked above
          world.prefs().setInt(Keys::controlType, layout);
          checkScene(entry.name,
                     named + ", '" + entry.name + "' in steering layout " + std::to_string(layout));
          world.prefs().deleteKey(Keys::controlType);
        }
      }
    }
  }
  std::string lines;
  for (const std::string& line : report) lines += line + "\n";
  EXPECT_TRUE(report.empty()) << report.size() << " layout problems:\n" << lines;
}

// Every text a scene holds for the player, shown now or later (a hidden panel's, a goal's line of the
// timed mode, a truck's name, a dropdown's entries, the coupling's two lines, a map's level titles,
// every line a route's progress builds), has its Turkish entry.
TEST_F(Layout, EveryTextOfTheScenesHasItsTurkishEntry) {
  std::set<std::string> missing;
  auto need = [&](const std::string& scene, const std::string& text) {
    if (!turkish.covers(text)) missing.insert(scene + ": \"" + text + "\"");
  };
  for (const auto& entry : world.scenes().buildList()) {
    ASSERT_TRUE(world.loadSceneNow(entry.name)) << entry.name;
    for (const auto& object : world.objects()) {
      if (auto* text = object->component<ui::Text>()) need(entry.name, text->text);
      if (auto* list = object->component<ui::Dropdown>())
        for (const std::string& option : list->options()) need(entry.name, option);
      if (auto* hint = object->component<kit::GoalHint>()) {
        need(entry.name, hint->line);
        need(entry.name, hint->timedLine);
      }
      if (auto* truck = object->component<kit::TruckModel>()) need(entry.name, truck->title);
      if (auto* coupling = object->component<kit::CouplingShown>()) {
        need(entry.name, coupling->coupledLine);
        need(entry.name, coupling->uncoupledLine);
      }
      if (auto* title = object->component<kit::LevelTitle>())
        for (const std::string& line : title->titles) need(entry.name, line);
      // Every line a route's progress can tell as it is driven.
      if (auto* progress = object->component<RouteProgress>(); progress && progress->route) {
        const RouteLaps laps = RouteLaps::of(*progress->route);
        need(entry.name, progress->doneLine);
        for (int gate = 0; gate < laps.gates; ++gate) {
          need(entry.name, RouteProgress::gateText(laps, gate));
          need(entry.name, RouteProgress::lapText(laps, gate));
          need(entry.name, RouteProgress::passedText(laps, gate));
        }
      }
    }
  }
  std::string lines;
  for (const std::string& line : missing) lines += line + "\n";
  EXPECT_TRUE(missing.empty()) << missing.size() << " texts without their entry in scenes/lang/tr.json:\n"
                               << lines;
}

// The window's own texts (loading, a screenshot's notice, adverts, a replay's line) in every language.
TEST_F(Layout, TheWindowsOwnTextsHaveTheirEntries) {
  std::vector<std::string_view> texts(app::WindowTexts::all.begin(), app::WindowTexts::all.end());
  texts.insert(texts.end(), app::WindowTexts::advertKinds.begin(), app::WindowTexts::advertKinds.end());
  for (std::string_view text : texts) EXPECT_TRUE(turkish.covers(text)) << text;
}

}  // namespace
