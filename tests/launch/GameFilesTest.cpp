// Where the executable finds the game's files: the installed folder beside its bin/ folder wherever
// the prefix is, the source tree's scenes from a build folder or where nothing is installed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/launch/GameFiles.h"

namespace launch_test {
namespace {

namespace fs = std::filesystem;

class GameFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root =
        fs::temp_directory_path() /
        ("truckgame-files-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }

  // An installed prefix: the executable in bin/, the scenes (with or without their build list).
  void install(const fs::path& prefix, bool buildList) {
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share/truckgame/scenes");
    if (buildList) std::ofstream(prefix / "share/truckgame/scenes/build.json") << "{\"scenes\": []}\n";
  }

  fs::path root;
  const fs::path source = "/src/truck/scenes";
};

TEST_F(GameFilesTest, InstalledFilesBesideTheExecutableWinOverTheSourceTree) {
  install(root / "usr", true);
  install(root / "opt/game", false);  // a prefix without the build list is no installed game
  fs::create_directories(root / "build/app");
  struct Case {
    const char* what;
    fs::path executable;
    fs::path expected;
  };
  const Case cases[] = {
      {"installed under a prefix", root / "usr/bin/truckgame", root / "usr/share/truckgame/scenes"},
      {"a prefix without the build list", root / "opt/game/bin/truckgame", source},
      {"the build folder", root / "build/app/truckgame", source},
      {"no executable known", fs::path(), source},
  };
  for (const Case& c : cases) EXPECT_EQ(app::scenesFolderFor(c.executable, source), c.expected) << c.what;
}

TEST_F(GameFilesTest, TheRunningProgramKnowsItsFile) {
  const fs::path self = app::runningExecutable();
  ASSERT_FALSE(self.empty());
  EXPECT_TRUE(fs::is_regular_file(self)) << self;
  EXPECT_EQ(self.filename(), "test_launch");
}

}  // namespace
}  // namespace launch_test
