// The statistics panel: counters as written, coins with " $", and the experience slider held in
// its range with its text in the shortest number form.

#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "MenuFixture.h"
#include "menu/Statistics.h"

namespace menu_test {
namespace {

// Holds a Statistics panel wired by hand: each of its six text handles gets a label of its own,
// and the experience slider runs up to 100. The slider and the panel are built by member
// initializers, which run before the constructor's body, so the body can already fill them in. The
// tests then write to the store, let the panel load, and read the labels back.
class StatisticsTest : public MenuFixture {
 protected:
  StatisticsTest() {
    engine::Handle<ui::Text>* labels[] = {&stats.TotalPassed,     &stats.TotalFailed, &stats.PassedLevels,
                                          &stats.TotalCollisions, &stats.TotalScores, &stats.levelXpTXT};
    for (auto* label : labels) *label = world.createObject("Label").add<ui::Text>();
    slider.setMaxValue(100);
    stats.levelXP = slider;
  }
  ui::Slider& slider = world.createObject("XP").add<ui::Slider>();
  Statistics& stats = world.createObject("Statistics").add<Statistics>();
};

TEST_F(StatisticsTest, AnEmptyStoreShowsZeroEverywhere) {
  // The test never calls LoadState itself, so the texts have to come from running a frame.
  frames(1);
  for (const auto& label :
       {stats.TotalPassed, stats.TotalFailed, stats.PassedLevels, stats.TotalCollisions}) {
    EXPECT_EQ(label->text, "0");
  }
  EXPECT_EQ(stats.TotalScores->text, "0 $");
  EXPECT_EQ(slider.value(), 0.0f);
  EXPECT_EQ(stats.levelXpTXT->text, "0");
}

TEST_F(StatisticsTest, CountersShowAsStoredAndTheSliderIsHeldInItsRange) {
  struct Case {
    int stored;
    float sliderMax;
    std::optional<bool> integersOnly;
    float shown;
    const char* text;
  };
  // A stored 7 on a slider that ends at 2.5 is held at 2.5, and at 2 once the slider takes whole
  // numbers only.
  const Case cases[] = {
      {40, 100, std::nullopt, 40, "40"},        {100, 100, std::nullopt, 100, "100"},
      {250, 100, std::nullopt, 100, "100"},     {-3, 100, std::nullopt, 0, "0"},
      {INT_MAX, 100, std::nullopt, 100, "100"}, {INT_MIN, 100, std::nullopt, 0, "0"},
      {7, 2.5f, std::nullopt, 2.5f, "2.5"},     {7, 2.5f, true, 2, "2"},
  };
  for (const Case& c : cases) {
    world.prefs().setInt("TotalPassed", c.stored);
    world.prefs().setInt("TotalFailed", -3);
    world.prefs().setInt("PassedLevels", 12345678);
    world.prefs().setInt("TotalCollisions", c.stored);
    world.prefs().setInt("Coins", c.stored);
    world.prefs().setInt("LevelXP", c.stored);
    // The slider's limits are set before LoadState, which holds the value against them.
    slider.setMaxValue(c.sliderMax);
    slider.setIntegersOnly(c.integersOnly.value_or(false));
    stats.LoadState();
    const std::string label = std::to_string(c.stored) + " in 0.." + std::to_string(c.sliderMax);
    EXPECT_EQ(stats.TotalPassed->text, std::to_string(c.stored)) << label;
    EXPECT_EQ(stats.TotalFailed->text, "-3") << label;
    EXPECT_EQ(stats.PassedLevels->text, "12345678") << label << ": no digit groups";
    EXPECT_EQ(stats.TotalCollisions->text, std::to_string(c.stored)) << label;
    EXPECT_EQ(stats.TotalScores->text, std::to_string(c.stored) + " $") << label;
    EXPECT_EQ(slider.value(), c.shown) << label;
    EXPECT_EQ(stats.levelXpTXT->text, c.text) << label;
  }
  // Held from 0 even where the slider itself reaches below it.
  slider.setIntegersOnly(false);
  // The slider would now accept -3, so the 0 has to come from the panel's own lower bound.
  slider.setMinValue(-10);
  world.prefs().setInt("LevelXP", -3);
  stats.LoadState();
  EXPECT_EQ(slider.value(), 0.0f);
  EXPECT_EQ(stats.levelXpTXT->text, "0");
}

}  // namespace
}  // namespace menu_test
