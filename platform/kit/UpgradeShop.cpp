#include "platform/kit/UpgradeShop.h"

#include <string>

#include "platform/engine/World.h"
#include "platform/kit/KitKeys.h"

namespace kit {

bool UpgradeShop::buy(std::string_view word, const std::vector<int>& prices) {
  prefs::PrefStore& prefs = world().prefs();
  const std::string key = kitKey(word, prefs.getInt(KitKeys::truckId));
  const int step = prefs.getInt(key);
  if (step < 0 || step >= maxStep || step >= static_cast<int>(prices.size())) return false;
  const int price = prices[static_cast<std::size_t>(step)];
  const int coins = prefs.getInt(KitKeys::coins);
  if (price < 0 || coins < price) return false;
  prefs.setInt(KitKeys::coins, coins - price);
  prefs.setInt(key, step + 1);
  if (money) money->refresh();
  refresh();
  return true;
}

void UpgradeShop::refresh() {
  prefs::PrefStore& prefs = world().prefs();
  const int truck = prefs.getInt(KitKeys::truckId);
  const std::pair<ui::Text*, std::string_view> labels[] = {
      {engineText.get(), engineWord}, {speedText.get(), speedWord}, {brakeText.get(), brakeWord}};
  for (const auto& [label, word] : labels) {
    if (label)
      label->text = std::to_string(prefs.getInt(kitKey(word, truck))) + "/" + std::to_string(maxStep);
  }
}

void UpgradeShop::describe(engine::TypeBuilder<UpgradeShop>& t) {
  t.name("UpgradeShop");
  t.about("The upgrade screen: buys engine, speed and brake steps for the selected truck with coins.");
  t.field("enginePrices", &UpgradeShop::enginePrices);
  t.field("speedPrices", &UpgradeShop::speedPrices);
  t.field("brakePrices", &UpgradeShop::brakePrices);
  t.field("money", &UpgradeShop::money);
  t.field("engineText", &UpgradeShop::engineText);
  t.field("speedText", &UpgradeShop::speedText);
  t.field("brakeText", &UpgradeShop::brakeText);
  t.action("buyEngine", &UpgradeShop::buyEngine);
  t.action("buySpeed", &UpgradeShop::buySpeed);
  t.action("buyBrake", &UpgradeShop::buyBrake);
  t.action("refresh", &UpgradeShop::refresh);
}

}  // namespace kit
