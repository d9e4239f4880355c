/*
 * Checks a quality setting that is an index into a list of names and carries a pixel light count
 * with it. A fresh object starts at the last name. Setting or stepping the level clamps it to the
 * list, applies that level's light preset and tells a listener the new index. The tests read back
 * the level, the light count and the flag left by the last real change.
 */
#include "platform/engine/QualityLevels.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(QualityLevelsTest, DefaultListStartsAtTheTop) {
  QualityLevels quality;
  const std::vector<std::string> expected = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
  EXPECT_EQ(quality.names(), expected);
  EXPECT_EQ(quality.level(), 5);
  EXPECT_EQ(quality.pixelLights(), 4);
  EXPECT_FALSE(quality.lastChangeAppliedExpensive());
}

TEST(QualityLevelsTest, SetLevelClampsIntoTheList) {
  struct Case {
    int index, level;
  };
  // Indices 0 to 5 pass unchanged; 6 is the first one past the end and falls back to 5.
  const Case cases[] = {{-5, 0}, {0, 0}, {3, 3}, {5, 5}, {6, 5}, {1000, 5}};
  QualityLevels quality;
  for (const Case& c : cases) {
    quality.setLevel(c.index, false);
    EXPECT_EQ(quality.level(), c.level) << "index " << c.index;
  }
}

TEST(QualityLevelsTest, SteppingStopsAtBothEnds) {
  QualityLevels quality;
  std::vector<int> told;
  quality.setChangeListener([&](int level) { told.push_back(level); });

  quality.increaseLevel(true);  // already at the top
  EXPECT_EQ(quality.level(), 5);
  EXPECT_FALSE(quality.lastChangeAppliedExpensive());  // no change was made
  // Seven calls for five steps: i = 4 passes true and moves level 1 to 0, while i = 5 and 6 find
  // the level at 0 and tell the listener nothing.
  for (int i = 0; i < 7; ++i) quality.decreaseLevel(i % 2 == 0);
  EXPECT_EQ(quality.level(), 0);
  EXPECT_EQ(told, (std::vector<int>{4, 3, 2, 1, 0}));
  EXPECT_TRUE(quality.lastChangeAppliedExpensive());  // the fifth step was the last change

  quality.increaseLevel(false);
  EXPECT_EQ(quality.level(), 1);
  EXPECT_FALSE(quality.lastChangeAppliedExpensive());
  EXPECT_EQ(told.back(), 1);
}

TEST(QualityLevelsTest, PixelLightsFollowTheLevelAndCanBeOverridden) {
  QualityLevels quality;
  const int expected[] = {0, 0, 1, 2, 3, 4};
  for (int level = 0; level < 6; ++level) {
    quality.setLevel(level, false);
    EXPECT_EQ(quality.pixelLights(), expected[level]) << "level " << level;
  }

  // A reflection render switches per-pixel lights off and puts the count back afterwards.
  quality.setLevel(4, false);
  int saved = quality.pixelLights();
  quality.setPixelLights(0);
  EXPECT_EQ(quality.pixelLights(), 0);
  quality.setPixelLights(saved);
  EXPECT_EQ(quality.pixelLights(), 3);

  quality.setPixelLights(9);
  quality.setLevel(4, false);  // setting a level applies its preset again
  EXPECT_EQ(quality.pixelLights(), 3);
  quality.setPixelLights(-2);
  EXPECT_EQ(quality.pixelLights(), 0);
}

TEST(QualityLevelsTest, CustomListAndEmptyList) {
  QualityLevels quality({"Fast", "Fancy"});
  // Two names make index 1 the last one, so the starting level depends on the list length.
  EXPECT_EQ(quality.level(), 1);
  quality.setLevel(-1, true);
  EXPECT_EQ(quality.level(), 0);
  EXPECT_EQ(quality.names()[static_cast<std::size_t>(quality.level())], "Fast");

  EXPECT_THROW(QualityLevels(std::vector<std::string>{}), std::invalid_argument);
}

TEST(QualityLevelsTest, ChangeFromInsideTheListenerIsNotToldAgain) {
  QualityLevels quality;
  std::vector<int> told;
  quality.setChangeListener([&](int level) {
    told.push_back(level);
    // This nested call runs while setLevel(4) is still telling the listener. Its 2 must survive
    // the return to the outer call, and `told` keeps only the 4.
    if (level > 2) quality.setLevel(2, false);  // the window refuses levels above Medium
  });
  quality.setLevel(4, true);
  EXPECT_EQ(quality.level(), 2);
  EXPECT_EQ(told, std::vector<int>{4});

  quality.setChangeListener(nullptr);
  quality.setLevel(1, false);  // no listener: just applied
  EXPECT_EQ(quality.level(), 1);
}

}  // namespace
}  // namespace engine
