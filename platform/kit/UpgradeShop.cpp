/*
 * Sells upgrade steps for the selected truck, with the preference store as the one record of coins
 * and steps. A button leads to offer, which reads the current step and price and either explains a
 * refusal, asks the dialog or buys at once. The purchase itself reads the store again, so it
 * doesn't depend on what the offer saw. After a purchase the money display and the step labels are
 * refreshed from the store.
 */
#include "platform/kit/UpgradeShop.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/World.h"
#include "platform/kit/KitKeys.h"
#include "platform/kit/PurchaseDialog.h"

namespace kit {

namespace {

// How the player's messages name an upgrade.
std::string_view upgradeName(std::string_view word) {
  if (word == UpgradeShop::speedWord) return "top speed";
  if (word == UpgradeShop::brakeWord) return "brake";
  return "engine";
}

}  // namespace

// A word that is neither speed nor brake gets the engine prices, matching the fallback in
// upgradeName.
const std::vector<int>& UpgradeShop::pricesOf(std::string_view word) const {
  if (word == speedWord) return speedPrices;
  if (word == brakeWord) return brakePrices;
  return enginePrices;
}

int UpgradeShop::nextPrice(std::string_view word, int step) const {
  const std::vector<int>& prices = pricesOf(word);
  // The step comes from the store, so it is checked against both maxStep and the table's length; a
  // shorter table simply ends the upgrades earlier. A price of 0 passes as a free step, which is
  // why "none" is -1.
  if (step < 0 || step >= maxStep || step >= static_cast<int>(prices.size())) return -1;
  const int price = prices[static_cast<std::size_t>(step)];
  return price >= 0 ? price : -1;
}

// Checks everything before the first write, so a refusal leaves coins and step as they were. With
// the default engine prices, step 2 and 2000 coins, the price is 1500: 500 coins remain and step 3
// is stored.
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

void UpgradeShop::offer(std::string_view word) {
  const prefs::PrefStore& prefs = world().prefs();
  const int step = prefs.getInt(kitKey(word, prefs.getInt(KitKeys::truckId)));
  const int price = nextPrice(word, step);
  const auto coins = [this](int amount) { return world().numberFormat().groupedInteger(amount) + " $"; };
  const std::string_view name = upgradeName(word);
  if (price < 0) {
    tell(fmt::format("The {} is at its top step", name));
    return;
  }
  const int balance = prefs.getInt(KitKeys::coins);
  if (balance < price) {
    tell(fmt::format("Not enough coins: the next {} step costs {},\nyou have {}", name, coins(price),
                     coins(balance)));
    return;
  }
  PurchaseDialog* dialog = purchaseDialog.get();
  if (!dialog) {
    buy(word, pricesOf(word));
    return;
  }
  // The question shows the step being bought, so a stored step 0 reads "step 1 of 5". The callback
  // holds a handle, since the shop may be gone by the answer, and word is a view whose text must
  // live as long.
  dialog->ask(fmt::format("Buy {} step {} of {} for {}?\nYou have {}", name, step + 1, maxStep, coins(price),
                          coins(balance)),
              [shop = engine::Handle<UpgradeShop>(this), word] {
                // The coins or the step may have changed meanwhile: then the dialog says why not.
                if (UpgradeShop* self = shop.get(); self && !self->buy(word, self->pricesOf(word)))
                  self->offer(word);
              });
}

void UpgradeShop::tell(std::string text) {
  // Without a dialog the message is dropped.
  if (PurchaseDialog* dialog = purchaseDialog.get()) dialog->tell(std::move(text));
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
  t.about(
      "The upgrade screen: buys engine, speed and brake steps for the selected truck with coins, asking "
      "first.");
  t.field("enginePrices", &UpgradeShop::enginePrices);
  t.field("speedPrices", &UpgradeShop::speedPrices);
  t.field("brakePrices", &UpgradeShop::brakePrices);
  t.field("money", &UpgradeShop::money);
  t.field("engineText", &UpgradeShop::engineText);
  t.field("speedText", &UpgradeShop::speedText);
  t.field("brakeText", &UpgradeShop::brakeText);
  t.field("purchaseDialog", &UpgradeShop::purchaseDialog);
  t.action("buyEngine", &UpgradeShop::buyEngine);
  t.action("buySpeed", &UpgradeShop::buySpeed);
  t.action("buyBrake", &UpgradeShop::buyBrake);
  t.action("refresh", &UpgradeShop::refresh);
}

}  // namespace kit
