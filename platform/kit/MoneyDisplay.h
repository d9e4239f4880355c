#pragma once
// The money display: shows the stored coin balance on its label. It keeps no copy of the balance:
// every change it makes reads the stored value first, so coins written straight to the store (a
// rewarded advert, a panel action) are never overwritten. Between its own changes the label keeps
// whatever text was last set on it, by this display or by a coin grant.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/kit/KitKeys.h"
#include "platform/ui/Text.h"

namespace kit {

class MoneyDisplay : public engine::Component {
 public:
  // The stored key of the balance; "Coins" makes it the one balance the game's grants add to.
  std::string balanceKey{KitKeys::coins};
  engine::Handle<ui::Text> totalMoneyText;  // the total-money label

  // The stored balance (0 when none is stored).
  int balance() const;
  // Shows the stored balance on the label: grouped digits and " $" ("1,300 $", "0 $").
  void refresh();
  // Adds `amount` (negative takes away) to the stored balance, held within the int range, and
  // shows the result.
  void addCoins(int amount);
  // The text refresh() shows for `coins`.
  std::string moneyText(int coins) const;

  void onStart() override { refresh(); }

  static void describe(engine::TypeBuilder<MoneyDisplay>& t);
};

}  // namespace kit
