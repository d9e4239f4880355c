// Screenshots: rows turned the right way up, saved and read back as PNG, and the checks the
// screenshot test relies on (blank, same picture). Bad files give an error, never a crash.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/screenshot/Screenshot.h"

namespace screenshot_test {
namespace {

namespace fs = std::filesystem;

struct TempDir {
  fs::path path = fs::temp_directory_path() /
                  ("screenshot-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  TempDir() { fs::create_directories(path); }
  ~TempDir() { fs::remove_all(path); }
};

// 2 x 2: red, green / blue, white (top row first).
app::Screenshot sample() {
  return app::Screenshot(2, 2, {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255});
}

TEST(ScreenshotTest, BottomUpRowsAreTurnedTopDown) {
  // As OpenGL reads back: the bottom row (blue, white) first.
  app::Screenshot read =
      app::Screenshot::fromBottomUp(2, 2, {0, 0, 255, 255, 255, 255, 255, 0, 0, 0, 255, 0});
  EXPECT_EQ(read, sample());
  EXPECT_EQ(app::Screenshot::fromBottomUp(2, 2, {1, 2, 3}).width(), 0) << "too few bytes: no picture";
}

TEST(ScreenshotTest, SavedPngReadsBackTheSame) {
  TempDir dir;
  std::string error;
  ASSERT_TRUE(sample().savePng(dir.path / "a.png", error)) << error;
  app::Screenshot back;
  ASSERT_TRUE(back.loadPng(dir.path / "a.png", error)) << error;
  EXPECT_EQ(back, sample());
}

TEST(ScreenshotTest, BlankAndDistinctPictures) {
  app::Screenshot grey(3, 2, std::vector<std::uint8_t>(18, 128));
  EXPECT_TRUE(grey.isOneColour());
  EXPECT_EQ(grey.colourCount(10), 1);
  EXPECT_FALSE(sample().isOneColour());
  EXPECT_EQ(sample().colourCount(10), 4);
  EXPECT_EQ(sample().colourCount(2), 2) << "counting stops at the limit";
  EXPECT_TRUE(app::Screenshot().isOneColour()) << "no picture counts as blank";
  EXPECT_FALSE(grey == sample());
}

TEST(ScreenshotTest, BadFilesAndEmptyPicturesGiveErrors) {
  TempDir dir;
  std::string error;
  app::Screenshot picture;
  EXPECT_FALSE(picture.loadPng(dir.path / "missing.png", error));
  EXPECT_NE(error.find("missing.png"), std::string::npos);
  std::ofstream(dir.path / "junk.png") << "not a picture at all";
  error.clear();
  EXPECT_FALSE(picture.loadPng(dir.path / "junk.png", error));
  EXPECT_FALSE(error.empty());
  error.clear();
  EXPECT_FALSE(app::Screenshot().savePng(dir.path / "empty.png", error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(sample().savePng(dir.path / "no-such-folder" / "a.png", error));
}

}  // namespace
}  // namespace screenshot_test
