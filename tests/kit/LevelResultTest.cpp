// What a level's result panel pays and tells: the number a label shows, the count and the run's money
// the level shows, the failure of a run that ended on time, the time taken on the level's clock; the
// goal of a number of pieces and the stored count a label shows.

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "platform/engine/World.h"
#include "platform/kit/CountGoal.h"
#include "platform/kit/LevelCompletePanel.h"
#include "platform/kit/MoneyDisplay.h"
#include "platform/kit/ParTime.h"
#include "platform/kit/ShownNumber.h"
#include "platform/kit/StoredNumberShown.h"
#include "platform/ui/Text.h"

namespace kit_test {
namespace {

// Checks how a number is read out of label text, then how the end of a level turns such numbers
// into stored coins, experience and counts. The fixture keeps the result panel inactive while a
// test wires its labels, counters and rates; activating it is the step that pays, so the wiring
// has to come first. Results are read back from the world's stored preferences and from the
// labels. The later tests step the world to follow the level clock, a goal set on a counter and a
// label bound to a stored number.
TEST(ShownNumber, ReadsTheNumberALabelShows) {
  // Words, a currency sign and thousands commas round a lone number are ignored. Two numbers are
  // refused as ambiguous, except as "2 / 3", which gives the first and needs a number on both
  // sides. A number too big for an int is held at the end of the range.
  const struct {
    const char* text;
    std::optional<int> number;
  } cases[] = {
      {"7", 7},
      {"-30", -30},
      {"1,300 $", 1300},
      {"+100 $", 100},
      {"Earned 70 $", 70},
      {"", std::nullopt},
      {"none", std::nullopt},
      {"1:23", std::nullopt},
      {"3 of 5", std::nullopt},
      {"2 / 3", 2},
      {"/ 3", std::nullopt},
      {"2 / three", std::nullopt},
      {"99999999999", INT_MAX},
      {"-99999999999", INT_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(kit::shownNumber(c.text), c.number) << c.text;
}

class LevelResult : public ::testing::Test {
 protected:
  LevelResult() {
    // The expected totals start from these: with nothing counted, a shown panel leaves 1000 + 50 =
    // 1050 coins.
    world.prefs().setInt("Coins", 1000);
    world.prefs().setInt("LevelXP", 20);
    panel.coinReward = 50;
    panel.xpReward = 10;
    panel.levelKey = "";
    panel.rewardText = label(panelObject, "Coins");
    panel.xpText = label(panelObject, "Experience");
    panel.timeText = label(panelObject, "Time");
  }
  ui::Text& label(engine::SceneObject& parent, const std::string& name, const std::string& text = {}) {
    auto& t = world.createObject(name, &parent.transform()).add<ui::Text>();
    t.text = text;
    return t;
  }
  void seconds(float s) {
    // Half a step is added before the cast cuts the fraction off, so a float product just under a
    // whole number does not lose a step: 38.5 s gives 1925 steps of 0.02 s.
    for (int i = 0; i < static_cast<int>(s * 50.0f + 0.5f); ++i) world.step(0.02f);
  }

  // The result panel of a level, hidden until the level ends.
  static engine::SceneObject& hiddenPanel(engine::World& world) {
    // The scene's name matters: it becomes part of the key under which a passed level is stored.
    world.scenes().setBuildList(
        {{"Cargo Level", {}, std::make_shared<engine::CodeScene>([](engine::World&) {})}});
    world.loadSceneNow("Cargo Level");
    engine::SceneObject& panel = world.createObject("Result");
    // Inactive before the panel component is added, since becoming active is what pays; the tests
    // can still set its fields.
    panel.setActive(false);
    return panel;
  }

  // Members are initialised in the order they are declared: the world must come before the object
  // made in it, and that object before its component.
  engine::World world;
  engine::SceneObject& panelObject = hiddenPanel(world);
  kit::LevelCompletePanel& panel = panelObject.add<kit::LevelCompletePanel>();
};

TEST_F(LevelResult, PaysForTheCountTheLevelsCounterShowsAndTellsWhatItPaid) {
  ui::Text& counter = label(world.createObject("HUD"), "Delivered", "3");
  panel.countFrom = counter;
  panel.countText = label(panelObject, "Count");
  panel.coinsPerCount = 10;
  panel.xpPerCount = 5;
  auto& money = world.createObject("Balance").add<kit::MoneyDisplay>();
  money.totalMoneyText = label(world.createObject("Money"), "Money Text");
  engine::SceneObject& clockObject = world.createObject("Goal");
  clockObject.add<kit::ParTime>();
  // The clock runs while the panel is still hidden; the label later shows 0:38 because the half
  // second is dropped.
  seconds(38.5f);
  panelObject.setActive(true);
  // 1000 stored + 50 fixed + 3 pieces at 10 = 1080; experience likewise is 20 + 10 + 3 × 5 = 45.
  // The panel's labels show the gain, not the new total.
  EXPECT_EQ(world.prefs().getInt("Coins"), 1080);
  EXPECT_EQ(world.prefs().getInt("LevelXP"), 45);
  EXPECT_EQ(world.prefs().getInt("TotalPassed"), 1);
  EXPECT_EQ(world.prefs().getInt("KitLevelPassedCargo Level/0"), 1)
      << "a scene of one level counts as level 0";
  EXPECT_EQ(panel.rewardText->text, "+80 $");
  EXPECT_EQ(panel.xpText->text, "+25");
  EXPECT_EQ(panel.countText->text, "3");
  EXPECT_EQ(panel.timeText->text, "0:38");
  EXPECT_EQ(money.totalMoneyText->text, "1,080 $") << "the balance shows at once";
  // Once: shown again, or the counter changed later, nothing more is paid.
  counter.text = "4";
  panelObject.setActive(false);
  panelObject.setActive(true);
  // A second of frames as well, so that a payment made while the panel stays open would be
  // noticed.
  seconds(1.0f);
  EXPECT_EQ(world.prefs().getInt("Coins"), 1080);
  EXPECT_EQ(world.prefs().getInt("TotalPassed"), 1);
}

TEST_F(LevelResult, ARunOverOnTimePaysTheMoneyTheLevelShowsAndCountsAFailure) {
  panel.passed = false;
  panel.xpReward = 0;
  panel.xpPerCount = 5;
  panel.countFrom = label(panelObject, "Collected", "7");
  // The money shown takes the place of the fixed reward of 50: 1000 + 70 = 1070, not 1120.
  panel.paidFrom = label(panelObject, "Money", "70");
  // The panel has to pay even when it has no label to show the amount on.
  panel.rewardText = nullptr;
  panelObject.setActive(true);
  EXPECT_EQ(world.prefs().getInt("Coins"), 1070);
  // 20 stored + 7 pieces at 5 = 55, so a failed run still earns experience for its count.
  EXPECT_EQ(world.prefs().getInt("LevelXP"), 55);
  EXPECT_EQ(world.prefs().getInt("TotalFailed"), 1);
  EXPECT_FALSE(world.prefs().hasKey("TotalPassed"));
  EXPECT_EQ(panel.xpText->text, "+35");
  EXPECT_EQ(panel.timeText->text, "") << "a level without its clock leaves the time as it was";
}

TEST_F(LevelResult, ALabelThatShowsNoNumberPaysNothingForIt) {
  panel.countFrom = label(panelObject, "Count", "");
  panel.coinsPerCount = 10;
  panelObject.setActive(true);
  // The unreadable count adds nothing, but the fixed reward of 50 is still paid.
  EXPECT_EQ(world.prefs().getInt("Coins"), 1050);
}

TEST_F(LevelResult, TheClockStartsAgainForALap) {
  auto& clock = world.createObject("Goal").add<kit::ParTime>();
  seconds(20.0f);
  clock.restartClock();
  // Without the restart the clock would stand at 81.5 s and show 1:21.
  seconds(61.5f);
  EXPECT_EQ(kit::ParTime::clock(clock.elapsed()), "1:01");
  EXPECT_EQ(kit::ParTime::clock(0.0f), "0:00");
  EXPECT_EQ(kit::ParTime::clock(725.9f), "12:05");
}

TEST_F(LevelResult, AGoalOfPiecesShowsItsPanelOnceTheCounterReachesIt) {
  ui::Text& counter = label(world.createObject("HUD"), "Delivered", "0");
  engine::SceneObject& goalObject = world.createObject("Goal Label");
  auto& goal = goalObject.add<kit::CountGoal>();
  goal.counter = counter;
  goal.target = 3;
  goal.panel = panelObject;
  // Nothing is stored under this key here, so the goal stays on; the next test stores the value
  // that turns it off.
  goal.offKey = "GameMode";
  goal.offValue = "TimeMode";
  world.step(0.02f);
  for (const char* shown : {"1", "2"}) {
    counter.text = shown;
    world.step(0.02f);
    EXPECT_FALSE(panelObject.ownActive()) << shown;
  }
  counter.text = "3";
  world.step(0.02f);
  EXPECT_TRUE(panelObject.ownActive());
  EXPECT_TRUE(goal.reached());
  // Reached once: the player closing the panel does not bring it back.
  panelObject.setActive(false);
  // 4 is still past the target of 3, so the goal must remember that it was reached instead of
  // comparing afresh.
  counter.text = "4";
  world.step(0.02f);
  EXPECT_FALSE(panelObject.ownActive());
}

TEST_F(LevelResult, AGoalOfPiecesIsOffInTheModeTheSceneNames) {
  // Stored before the first step, so the goal finds the mode when it starts.
  world.prefs().setString("GameMode", "TimeMode");
  ui::Text& counter = label(world.createObject("HUD"), "Delivered", "5");
  engine::SceneObject& goalObject = world.createObject("Goal Label");
  auto& goal = goalObject.add<kit::CountGoal>();
  goal.counter = counter;
  goal.panel = panelObject;
  goal.offKey = "GameMode";
  goal.offValue = "TimeMode";
  world.step(0.02f);
  world.step(0.02f);
  EXPECT_FALSE(goal.on());
  EXPECT_FALSE(goalObject.ownActive()) << "the label that tells the target hides";
  EXPECT_FALSE(panelObject.ownActive());
}

TEST_F(LevelResult, AStoredCountShowsOnItsLabelAsItChanges) {
  auto& shown = world.createObject("Dropped").add<kit::StoredNumberShown>();
  shown.label = label(world.createObject("HUD"), "Count", "?");
  shown.key = "sayi";
  world.step(0.02f);
  // A key that was never stored shows as 0 and replaces the placeholder text.
  EXPECT_EQ(shown.label->text, "0");
  world.prefs().setInt("sayi", 2);
  // No call tells the component of the change; it picks the new value up in the next step.
  world.step(0.02f);
  EXPECT_EQ(shown.label->text, "2");
}

}  // namespace
}  // namespace kit_test
