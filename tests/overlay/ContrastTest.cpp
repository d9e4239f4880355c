// Every text of the game reads against what is drawn behind it, in the window's own pictures at each
// window size: each scene as it starts, with each of its hidden panels opened (at two sizes), and each
// level at its end as the computer driver finishes it. The window draws each screen twice, with the
// texts and without them, so what lies behind each letter is known (app/overlay/ContrastCheck.h).
//
// The window needs a display: ctest runs these tests under a virtual one of their own (xvfb-run, in
// tests/CMakeLists.txt); without a display they are skipped. With TRUCK_CONTRAST_PICTURES set to a
// folder, the pictures of each screen with a fault are saved there to look at.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/driver/DriveLevels.h"
#include "app/driver/Pilot.h"
#include "app/overlay/ContrastCheck.h"
#include "app/overlay/ScreenControls.h"
#include "app/types/GameTypes.h"
#include "app/window/GameWindow.h"
#include "driving/InputSystem.h"
#include "overlay/HiddenPanels.h"
#include "platform/ads/AdSdk.h"
#include "platform/console/Console.h"
#include "platform/console/ConsoleFormat.h"
#include "platform/engine/BuildList.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace {

const std::filesystem::path scenesFolder = std::filesystem::path(TRUCK_SCENES_DIR);
const glm::ivec2 screenSizes[] = {{960, 540}, {1280, 720}, {1920, 1080}, {2560, 1440}, {2340, 1080}};
const glm::ivec2 panelSizes[] = {{960, 540}, {1920, 1080}};

TEST(ContrastRatio, OfTwoColours) {
  EXPECT_NEAR(app::ContrastCheck::ratio({1, 1, 1}, {0, 0, 0}), 21.0f, 0.01f);
  EXPECT_NEAR(app::ContrastCheck::ratio({0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}), 1.0f, 0.001f);
  EXPECT_EQ(app::ContrastCheck::ratio({1, 1, 0}, {0, 0, 1}), app::ContrastCheck::ratio({0, 0, 1}, {1, 1, 0}));
  // White on a pale sky blue reads poorly; white on the game's dark panels well.
  EXPECT_LT(app::ContrastCheck::ratio({1, 1, 1}, {0.68f, 0.82f, 0.95f}), 2.0f);
  EXPECT_GT(app::ContrastCheck::ratio({1, 1, 1}, {0.05f, 0.06f, 0.1f}), 15.0f);
}

class Contrast : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display: the contrast check runs under xvfb-run";
    registerGameTypes(registry);
    installGameBackends(world, registry);
    std::string error;
    ASSERT_TRUE(engine::loadBuildList(world, registry, scenesFolder / "build.json", error)) << error;
    app::WindowOptions options;
    options.scenesFolder = scenesFolder;
    options.frames = 1;
    window = std::make_unique<app::GameWindow>(world, console, options);
    ASSERT_TRUE(window->open(error)) << error;
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) ASSERT_TRUE(window->frame(true, false));
  }
  void resize(const glm::ivec2& size) {
    SDL_SetWindowSize(window->sdlWindow(), size.x, size.y);
    frames(2);
  }

  // The faults of the screen as the window shows it now, each once with the sizes it shows at.
  void check(const std::string& where, const glm::ivec2& size) {
    // The player closes an advert that came up (the selection screen shows one as it opens).
    world.of<ads::AdSdk>().closeScreen();
    frames(1);
    const app::Screenshot with = window->pictureNow(true);
    const app::Screenshot without = window->pictureNow(false);
    ASSERT_EQ(glm::ivec2(with.width(), with.height()), size) << "the window did not take the size";
    const std::vector<std::string> problems =
        app::ContrastCheck::problems(world, size, with.pixels(), without.pixels());
    if (const char* folder = std::getenv("TRUCK_CONTRAST_PICTURES"); folder && *folder && !problems.empty()) {
      const std::string name = std::regex_replace(where, std::regex("[^A-Za-z0-9]+"), "_") + "_" +
                               std::to_string(size.x) + "x" + std::to_string(size.y);
      std::string error;
      with.savePng(std::filesystem::path(folder) / (name + ".png"), error);
      without.savePng(std::filesystem::path(folder) / (name + "_behind.png"), error);
    }
    for (const std::string& problem : problems) {
      // The same fault at another size differs in its ratio only.
      const std::string fault = std::regex_replace(problem, std::regex(R"( \d+\.\d:1 from)"), " from");
      std::string& sizes = found[where + ": " + fault];
      if (sizes.empty()) examples[where + ": " + fault] = where + ": " + problem;
      sizes += (sizes.empty() ? "" : ", ") + std::to_string(size.x) + "x" + std::to_string(size.y);
    }
  }

  std::vector<engine::SceneObject*> hiddenPanels() { return overlay_test::hiddenPanels(world); }

  void report() {
    std::string lines;
    for (const auto& [fault, sizes] : found) lines += examples[fault] + " (at " + sizes + ")\n";
    EXPECT_TRUE(found.empty()) << found.size() << " texts that do not stand out from what is behind them:\n"
                               << lines;
  }

  engine::ComponentRegistry registry;
  engine::World world;
  console::Console console{world, registry, [](std::string_view) {}};
  std::unique_ptr<app::GameWindow> window;
  std::map<std::string, std::string> found;     // fault, the sizes it shows at
  std::map<std::string, std::string> examples;  // fault, its line at the first size
};

TEST_F(Contrast, EveryTextOfEveryScreenStandsOutFromWhatIsBehindIt) {
  for (const auto& entry : world.scenes().buildList()) {
    ASSERT_TRUE(world.loadSceneNow(entry.name)) << entry.name;
    frames(30);
    for (const glm::ivec2& size : screenSizes) {
      resize(size);
      check("'" + entry.name + "'", size);
    }
    for (engine::SceneObject* panel : hiddenPanels()) {
      const std::string where = "'" + entry.name + "' with '" + console::format::pathOf(*panel) + "' open";
      panel->setActive(true);
      for (const glm::ivec2& size : panelSizes) {
        resize(size);
        check(where, size);
      }
      panel->setActive(false);
    }
    world.time().timeScale = 1.0f;
  }
  report();
}

TEST_F(Contrast, EveryLevelsEndStandsOutFromWhatIsBehindIt) {
  std::string error;
  for (const driver::DriveLevel& level : driver::levelsOf(scenesFolder, error)) {
    if (level.scene == "serbest") continue;  // the free roam has no end
    level.choose(world);
    ASSERT_TRUE(world.loadSceneNow(level.scene)) << level.title();
    driver::Pilot pilot(world);
    const double start = world.time().time;
    while (!pilot.finished() && !pilot.failed() && world.time().time < start + 900.0) {
      pilot.drive();
      world.step(0.02f);
    }
    ASSERT_TRUE(pilot.finished()) << level.title() << ": " << pilot.status();
    frames(2);
    for (const glm::ivec2& size : screenSizes) {
      resize(size);
      check(level.title() + " at its end", size);
    }
  }
  report();
}

}  // namespace
