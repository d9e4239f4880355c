// Where F12's screenshots go: the desktop's pictures folder as its user directories name it, else
// ~/Pictures; each named after the moment it was taken, never over an earlier one.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/screenshot/PictureFolder.h"

namespace screenshot_test {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own, named after the test, and a made-up environment passed as a
// function, so the real process environment and home folder play no part.
class PictureFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("truckgame-pictures-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what a run that ended before TearDown may have left; a missing folder is no error.
    fs::remove_all(root);
    fs::create_directories(root / "config");
  }
  void TearDown() override { fs::remove_all(root); }

  app::Environment environment(std::map<std::string, std::string> values) const {
    // The map is captured by copy because the parameter is gone once this returns. An unset name
    // gives nullopt, which differs from a variable set to an empty string.
    return [values](const char* name) -> std::optional<std::string> {
      auto it = values.find(name);
      return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
  }
  void userDirs(const std::string& line) const {
    // Opening the stream truncates the file, so each call replaces the earlier line, and the
    // temporary closes at the end of the statement, before anything reads it.
    std::ofstream(root / "config/user-dirs.dirs") << line << "\n";
  }

  fs::path root;
};

TEST_F(PictureFolderTest, TheUserDirectoriesNameThePicturesFolder) {
  const std::string config = (root / "config").string();
  struct Case {
    const char* what;
    const char* userDirsLine;  // nullptr: no such file
    std::map<std::string, std::string> environment;
    fs::path expected;
  };
  // In the relative config home row a valid file does exist under root, yet the fallback is
  // expected because "rel" is not absolute. With no HOME either, the result is an empty path.
  const Case cases[] = {
      {"named under $HOME",
       "XDG_PICTURES_DIR=\"$HOME/Bilder\"",
       {{"HOME", "/home/ayse"}, {"XDG_CONFIG_HOME", config}},
       "/home/ayse/Bilder"},
      {"an absolute path",
       "XDG_PICTURES_DIR=\"/data/shots/\"",
       {{"HOME", "/home/ayse"}, {"XDG_CONFIG_HOME", config}},
       "/data/shots/"},
      {"no user directories",
       nullptr,
       {{"HOME", "/home/ayse"}, {"XDG_CONFIG_HOME", config}},
       "/home/ayse/Pictures"},
      {"the home folder itself",
       "XDG_PICTURES_DIR=\"$HOME/\"",
       {{"HOME", "/home/ayse"}, {"XDG_CONFIG_HOME", config}},
       "/home/ayse/Pictures"},
      {"a relative path",
       "XDG_PICTURES_DIR=\"Pictures\"",
       {{"HOME", "/home/ayse"}, {"XDG_CONFIG_HOME", config}},
       "/home/ayse/Pictures"},
      {"a relative config home",
       "XDG_PICTURES_DIR=\"/data/shots\"",
       {{"HOME", "/home/ayse"}, {"XDG_CONFIG_HOME", "rel"}},
       "/home/ayse/Pictures"},
      {"nothing known", nullptr, {}, ""},
  };
  for (const Case& c : cases) {
    // Without this, the row with no file would still read "/data/shots/" from the row before it.
    // Removing a file that isn't there is harmless.
    fs::remove(root / "config/user-dirs.dirs");
    if (c.userDirsLine) userDirs(c.userDirsLine);
    EXPECT_EQ(app::picturesFolder(environment(c.environment)), c.expected) << c.what;
  }
}

TEST_F(PictureFolderTest, APictureIsNamedAfterItsMomentAndNeverReplacesAnother) {
  std::tm when{};
  // tm_year counts from 1900 and tm_mon from 0, so month 5 is June and the name reads 2024-06-01.
  when.tm_year = 2024 - 1900;
  when.tm_mon = 5;
  when.tm_mday = 1;
  when.tm_hour = 14;
  when.tm_min = 30;
  when.tm_sec = 5;
  const fs::path first = app::screenshotFile(root, when);
  EXPECT_EQ(first, root / "truckgame 2024-06-01 14-30-05.png");
  // The test creates the file itself so that the name counts as taken; the same moment then gets "
  // 2", and " 3" once that exists as well.
  std::ofstream(first) << "taken";
  const fs::path second = app::screenshotFile(root, when);
  EXPECT_EQ(second, root / "truckgame 2024-06-01 14-30-05 2.png");
  std::ofstream(second) << "taken";
  EXPECT_EQ(app::screenshotFile(root, when), root / "truckgame 2024-06-01 14-30-05 3.png");
}

}  // namespace
}  // namespace screenshot_test
