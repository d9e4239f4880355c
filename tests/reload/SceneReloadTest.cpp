// Live scene editing: a scene saved on disk is the scene seen. The window's watcher notices the
// running scene's file and the templates (not other scenes' files), the reload keeps the store, and a
// file that fails keeps the running scene and its errors are kept to show; the console's reload does
// the same headless.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/reload/SceneReloader.h"
#include "app/reload/SceneWatcher.h"
#include "app/types/GameTypes.h"
#include "platform/console/Console.h"
#include "platform/engine/BuildList.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/prefs/PrefStore.h"

namespace {

namespace fs = std::filesystem;

// Runs scene reloading against a small project written to a temporary folder: a build list, a
// template file and two scenes. The fixture loads Yard, then each test rewrites files and checks
// what the watcher reports, what the reloader leaves in the world or what the console prints. Each
// scene text has one object, whose name tells which version of the file is running. The watcher is
// handed its time, so the tests advance a number instead of sleeping.
void write(const fs::path& file, const std::string& text) {
  // The temporary stream closes at the end of this statement, so the text has left its buffer
  // before the caller goes on.
  std::ofstream(file) << text;
}

// The name is pasted into the JSON unescaped, so it must hold no quote or backslash.
std::string sceneWith(const std::string& object) {
  return R"({"include": ["templates/parts.json"], "objects": [{"name": ")" + object + R"("}]})";
}

class SceneReload : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folders.
    folder = fs::temp_directory_path() / ("scene-reload-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "templates");
    write(folder / "build.json", R"({"scenes": [{"index": 0, "name": "Yard", "file": "yard.json"},
                                                {"index": 1, "name": "Other", "file": "other.json"}]})");
    write(folder / "templates" / "parts.json", R"({"templates": [{"name": "Crate"}]})");
    write(folder / "yard.json", sceneWith("Before"));
    write(folder / "other.json", sceneWith("Elsewhere"));
    registerGameTypes(registry);
    installGameBackends(world, registry);
    std::string error;
    // A fatal failure in SetUp makes gtest skip the test body; TearDown still removes the folder.
    ASSERT_TRUE(engine::loadBuildList(world, registry, folder / "build.json", error)) << error;
    ASSERT_TRUE(world.loadSceneNow("Yard"));
  }
  void TearDown() override { fs::remove_all(folder); }

  // Looks at the folder as the window does, a few times over `seconds` from `now`.
  bool watch(app::SceneWatcher& watcher, double& now, double seconds) {
    bool seen = false;
    // changed() stands first in the ||, so it is called at each step even after a hit; the other
    // way round, later changes would stay unread and leak into the next call. One second makes
    // about 20 looks, and now carries on from call to call.
    for (double end = now + seconds; now < end; now += 0.05) seen = watcher.changed(now, "yard.json") || seen;
    return seen;
  }

  fs::path folder;
  engine::ComponentRegistry registry;
  engine::World world;
};

TEST_F(SceneReload, TheWatcherSeesTheSceneAndItsTemplatesOnly) {
  app::SceneWatcher watcher(folder);
  ASSERT_TRUE(watcher.watching());
  double now = 0.0;
  EXPECT_FALSE(watch(watcher, now, 1.0)) << "nothing written";
  write(folder / "yard.json", sceneWith("After"));
  EXPECT_TRUE(watch(watcher, now, 1.0)) << "the running scene's file, within a second";
  EXPECT_FALSE(watch(watcher, now, 1.0)) << "one save counts once";
  write(folder / "other.json", sceneWith("Changed"));
  EXPECT_FALSE(watch(watcher, now, 1.0)) << "another scene's file";
  // An editor's save: a new file renamed over the old one.
  write(folder / "templates" / "parts.json.tmp", R"({"templates": [{"name": "Barrel"}]})");
  // The rename puts another file under the name parts.json, so the change arrives without a write
  // to that name.
  fs::rename(folder / "templates" / "parts.json.tmp", folder / "templates" / "parts.json");
  EXPECT_TRUE(watch(watcher, now, 1.0)) << "a template the scenes include";
}

TEST_F(SceneReload, AGoodFileRestartsTheSceneAndABadOneKeepsIt) {
  app::SceneReloader reloader(folder);
  // Set in memory and never saved, so a reload that reopened the store would lose it.
  world.prefs().setInt("Coins", 1234);
  write(folder / "yard.json", sceneWith("After"));
  ASSERT_TRUE(reloader.reload(world));
  EXPECT_NE(world.find("After"), nullptr);
  EXPECT_EQ(world.find("Before"), nullptr);
  EXPECT_EQ(world.prefs().getInt("Coins", 0), 1234) << "the store is untouched";

  // The text stops after "Half", with the object and the array still open, so it cannot parse.
  write(folder / "yard.json", R"({"objects": [{"name": "Half")");
  EXPECT_FALSE(reloader.reload(world));
  EXPECT_NE(world.find("After"), nullptr) << "the running scene stays";
  ASSERT_EQ(reloader.errors().size(), 1u);
  EXPECT_NE(reloader.errors()[0].find("yard.json"), std::string::npos) << reloader.errors()[0];

  write(folder / "yard.json", sceneWith("Mended"));
  EXPECT_TRUE(reloader.reload(world));
  EXPECT_TRUE(reloader.errors().empty()) << "a good load clears what was shown";
}

TEST_F(SceneReload, TheConsoleReloadsHeadless) {
  std::string out;
  // The lambda holds out by reference, so out is declared first and outlives the console.
  console::Console console(world, registry, [&out](std::string_view line) { out.append(line).append("\n"); });
  write(folder / "yard.json", sceneWith("After"));
  EXPECT_TRUE(console.execute("reload"));
  EXPECT_NE(world.find("After"), nullptr);
  write(folder / "yard.json", "not json");
  EXPECT_FALSE(console.execute("reload"));
  EXPECT_NE(out.find("error: reload: scene 'Yard' kept: its file did not load"), std::string::npos) << out;
  // The failed reload must leave the object from the earlier good one in place.
  EXPECT_NE(world.find("After"), nullptr);
}

}  // namespace
