/*
 * Pays out a finished level as the panel is switched on, and moves the stored level on when
 * Continue runs. onSwitchOn reads a count from a label, turns it into coins and experience, books
 * them in the pref store and then refreshes the money displays from that store. Both steps use the
 * same level key, so the pass has to be booked before Continue raises it, or it would count for
 * the next level.
 */
#include "platform/kit/LevelCompletePanel.h"

#include <algorithm>
#include <climits>

#include "platform/engine/World.h"
#include "platform/kit/KitKeys.h"
#include "platform/kit/MoneyDisplay.h"
#include "platform/kit/ParTime.h"
#include "platform/kit/PlayCounters.h"
#include "platform/kit/ShownNumber.h"

namespace kit {

void LevelCompletePanel::showLoading() {
  if (loadingText) loadingText->text = std::string(loadingMessage);
}

void LevelCompletePanel::Continue() {
  showLoading();
  prefs::PrefStore& prefs = world().prefs();
  // Without a key there is no level to raise, so the active scene is just loaded again.
  if (levelKey.empty()) {
    world().scenes().loadScene(world().scenes().activeSceneIndex());
    return;
  }
  int next = PlayCounters::heldSum(prefs.getInt(levelKey), 1);
  // With levelCount 10, a stored 9 becomes 10 and goes back to 0, while a stored 3 becomes 4. With
  // levelCount 0 the raised value is stored as it is.
  if (levelCount > 0 && (next < 0 || next >= levelCount)) next = 0;
  prefs.setInt(levelKey, next);
  world().scenes().loadScene(world().scenes().activeSceneIndex());
}

int LevelCompletePanel::coinsFor(int count) const {
  // The product of two ints can pass the int range, so it is formed in long long and clamped
  // before the cast. With coinReward 100, coinsPerCount 20 and a count of 3, this gives 60 and
  // then 160 coins.
  const long long perCount = static_cast<long long>(coinsPerCount) * count;
  return PlayCounters::heldSum(coinReward,
                               static_cast<int>(std::clamp<long long>(perCount, INT_MIN, INT_MAX)));
}

int LevelCompletePanel::xpFor(int count) const {
  const long long perCount = static_cast<long long>(xpPerCount) * count;
  return PlayCounters::heldSum(xpReward, static_cast<int>(std::clamp<long long>(perCount, INT_MIN, INT_MAX)));
}

void LevelCompletePanel::onSwitchOn() {
  if (recorded_) return;
  // Never cleared in this class, so hiding the panel and showing it again neither pays twice nor
  // rewrites the labels.
  recorded_ = true;
  prefs::PrefStore& prefs = world().prefs();
  const int count = countFrom ? shownNumber(countFrom->text).value_or(0) : 0;
  // paidFrom replaces the whole coin formula, coinReward included: a label there with no number in
  // it pays 0 and does not fall back to coinsFor. The experience still follows the count.
  const int coins = paidFrom ? shownNumber(paidFrom->text).value_or(0) : coinsFor(count);
  const int xp = xpFor(count);
  if (passed) {
    const int level = levelKey.empty() ? 0 : prefs.getInt(levelKey);
    PlayCounters::recordPass(prefs, world().scenes().activeSceneName(), level, xp);
  } else {
    PlayCounters::recordFail(prefs);
    PlayCounters::addExperience(prefs, xp);
  }
  prefs.setInt(KitKeys::coins, PlayCounters::heldSum(prefs.getInt(KitKeys::coins), coins));
  // The plus sign is written by hand because to_string only supplies a minus: 100 reads "+100 $"
  // and -20 reads "-20 $".
  if (rewardText) rewardText->text = (coins >= 0 ? "+" : "") + std::to_string(coins) + " $";
  if (xpText) xpText->text = (xp >= 0 ? "+" : "") + std::to_string(xp);
  if (countText) countText->text = std::to_string(count);
  if (timeText) {
    if (const auto* clock = world().findFirst<ParTime>()) timeText->text = ParTime::clock(clock->elapsed());
  }
  // Has to follow the write of the balance, since refresh reads the store; run earlier, the
  // displays would keep the old sum.
  for (MoneyDisplay* money : world().findAll<MoneyDisplay>()) money->refresh();
}

void LevelCompletePanel::describe(engine::TypeBuilder<LevelCompletePanel>& t) {
  t.name("LevelCompletePanel");
  t.about(
      "The level's result panel: as it shows, it pays the level (coins and experience, for a count the "
      "level's counter shows or the money the level shows) and counts the pass or the failure, and its "
      "labels tell the time, the count, the coins and the experience; its continue button goes on to the "
      "map's next level.");
  t.field("levelKey", &LevelCompletePanel::levelKey);
  t.field("loadingText", &LevelCompletePanel::loadingText);
  t.field("rewardText", &LevelCompletePanel::rewardText);
  t.field("xpText", &LevelCompletePanel::xpText);
  t.field("timeText", &LevelCompletePanel::timeText);
  t.field("countText", &LevelCompletePanel::countText);
  t.field("countFrom", &LevelCompletePanel::countFrom);
  t.field("paidFrom", &LevelCompletePanel::paidFrom);
  t.field("coinReward", &LevelCompletePanel::coinReward);
  t.field("xpReward", &LevelCompletePanel::xpReward);
  t.field("coinsPerCount", &LevelCompletePanel::coinsPerCount);
  t.field("xpPerCount", &LevelCompletePanel::xpPerCount);
  t.field("passed", &LevelCompletePanel::passed);
  t.field("levelCount", &LevelCompletePanel::levelCount);
  t.action("Continue", &LevelCompletePanel::Continue);
}

}  // namespace kit
