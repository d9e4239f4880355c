#pragma once
// The upgrade screen: buys engine, speed and brake steps for the selected truck with coins. Steps
// run from 0 to maxStep (the truck's upgrade tables cover 0..5) and are stored as "Engine"+T,
// "Speed"+T and "Brake"+T. The price of the next step is its table's entry at the current step; a
// step without a price (or a negative one) cannot be bought, and too few coins buy nothing. With a
// purchase dialog the buy buttons ask it first, and it tells why a step cannot be bought (too few
// coins, the top step reached); without one they buy at once.

#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/kit/KitKeys.h"
#include "platform/kit/MoneyDisplay.h"
#include "platform/ui/Text.h"

namespace kit {

class PurchaseDialog;

class UpgradeShop : public engine::Component {
 public:
  static constexpr int maxStep = 5;
  static constexpr std::string_view engineWord = KitKeys::engine;
  static constexpr std::string_view speedWord = KitKeys::speed;
  static constexpr std::string_view brakeWord = KitKeys::brake;

  std::vector<int> enginePrices{500, 1000, 1500, 2000, 3000};  // by current step
  std::vector<int> speedPrices{500, 1000, 1500, 2000, 3000};
  std::vector<int> brakePrices{400, 800, 1200, 1600, 2400};
  engine::Handle<MoneyDisplay> money;   // refreshed after a purchase (the store is changed without one)
  engine::Handle<ui::Text> engineText;  // "step/max" labels
  engine::Handle<ui::Text> speedText;
  engine::Handle<ui::Text> brakeText;
  engine::Handle<PurchaseDialog> purchaseDialog;  // asks before a step is bought (optional)

  // Buy the next step of one upgrade of the selected truck now; true when bought.
  bool buy(std::string_view word, const std::vector<int>& prices);
  // The buy buttons: the next step of one upgrade, asked first when there is a purchase dialog.
  void buyEngine() { offer(engineWord); }
  void buySpeed() { offer(speedWord); }
  void buyBrake() { offer(brakeWord); }
  void offer(std::string_view word);
  // Shows the selected truck's steps on the labels.
  void refresh();

  void onStart() override { refresh(); }

  static void describe(engine::TypeBuilder<UpgradeShop>& t);

 private:
  const std::vector<int>& pricesOf(std::string_view word) const;
  // The price of the selected truck's next step of an upgrade; -1 when there is none to buy.
  int nextPrice(std::string_view word, int step) const;
  void tell(std::string text);
};

}  // namespace kit
