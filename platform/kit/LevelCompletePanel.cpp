#include "platform/kit/LevelCompletePanel.h"

#include "platform/engine/World.h"
#include "platform/kit/KitKeys.h"
#include "platform/kit/MoneyDisplay.h"
#include "platform/kit/PlayCounters.h"

namespace kit {

void LevelCompletePanel::showLoading() {
  if (loadingText) loadingText->text = std::string(loadingMessage);
}

void LevelCompletePanel::Continue() {
  showLoading();
  prefs::PrefStore& prefs = world().prefs();
  int next = PlayCounters::heldSum(prefs.getInt(levelKey), 1);
  if (levelCount > 0 && (next < 0 || next >= levelCount)) next = 0;
  prefs.setInt(levelKey, next);
  world().scenes().loadScene(world().scenes().activeSceneIndex());
}

void LevelCompletePanel::onSwitchOn() {
  if (recorded_) return;
  recorded_ = true;
  prefs::PrefStore& prefs = world().prefs();
  PlayCounters::recordPass(prefs, world().scenes().activeSceneName(), prefs.getInt(levelKey), xpReward);
  prefs.setInt(KitKeys::coins, PlayCounters::heldSum(prefs.getInt(KitKeys::coins), coinReward));
  if (rewardText) rewardText->text = "Earned " + std::to_string(coinReward) + " $";
  if (auto* money = world().findFirst<MoneyDisplay>()) money->refresh();
}

void LevelCompletePanel::describe(engine::TypeBuilder<LevelCompletePanel>& t) {
  t.name("LevelCompletePanel");
  t.about(
      "The level-complete panel: as it shows, it counts the pass and pays the level's coins; its continue "
      "button goes on to the map's next level.");
  t.field("levelKey", &LevelCompletePanel::levelKey);
  t.field("loadingText", &LevelCompletePanel::loadingText);
  t.field("rewardText", &LevelCompletePanel::rewardText);
  t.field("coinReward", &LevelCompletePanel::coinReward);
  t.field("xpReward", &LevelCompletePanel::xpReward);
  t.field("levelCount", &LevelCompletePanel::levelCount);
  t.action("Continue", &LevelCompletePanel::Continue);
}

}  // namespace kit
