#include "services/RewardManager.h"

#include <algorithm>
#include <climits>

#include "core/Vocabulary.h"
#include "platform/engine/World.h"
#include "platform/kit/MoneyDisplay.h"
#include "platform/ui/Text.h"
#include "services/AdManager.h"

void RewardManager::describe(engine::TypeBuilder<RewardManager>& t) {
  t.name("RewardManager");
  t.about(
      "The coins for a watched rewarded advert: shows the advert, then adds 300 coins and shows the new "
      "balance.");
  t.field("videoPanel", &RewardManager::videoPanel);
  t.action("ParaVer", &RewardManager::ParaVer);
  t.action("paraTamam", &RewardManager::paraTamam);
}

void RewardManager::ParaVer() {
  if (AdManager* manager = world().findFirst<AdManager>()) manager->ShowRewardedAd();
}

void RewardManager::paraTamam() {
  prefs::PrefStore& prefs = world().prefs();
  // Widened so a balance near the int maximum stays at the maximum instead of wrapping round.
  const long long sum = static_cast<long long>(prefs.getInt(Keys::coins)) + rewardCoins;
  prefs.setInt(Keys::coins, static_cast<int>(std::min<long long>(sum, INT_MAX)));

  if (engine::SceneObject* panel = videoPanel.get()) panel->setActive(false);

  kit::MoneyDisplay* display = world().findFirst<kit::MoneyDisplay>();
  if (!display) return;
  // Read back from the store: the display shows what is stored, never a copy of it.
  if (ui::Text* label = display->totalMoneyText.get()) label->text = moneyText(prefs.getInt(Keys::coins));
}

std::string RewardManager::moneyText(int coins) const {
  // The grouped pattern writes no digit at all for a zero balance, so that one reads " $".
  return world().numberFormat().groupedInteger(coins) + " $";
}
