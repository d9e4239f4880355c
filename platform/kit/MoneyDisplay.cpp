/*
 * Reads, changes and shows a coin balance that lives only in the pref store, under balanceKey.
 * Changes go through the store first and the label second, so the label shows what was stored.
 */
#include "platform/kit/MoneyDisplay.h"

#include <algorithm>
#include <climits>

#include "platform/engine/World.h"

namespace kit {

int MoneyDisplay::balance() const {
  return world().prefs().getInt(balanceKey);
}

std::string MoneyDisplay::moneyText(int coins) const {
  // Zero does not go through the number format, so it reads "0 $" whatever that format makes of
  // it.
  std::string digits = coins == 0 ? "0" : world().numberFormat().groupedInteger(coins);
  return digits + " $";
}

void MoneyDisplay::refresh() {
  if (ui::Text* label = totalMoneyText.get()) label->text = moneyText(balance());
}

void MoneyDisplay::addCoins(int amount) {
  // Summed in long long: 2,147,483,000 plus 1,000 would overflow an int, and is held at
  // 2,147,483,647 instead.
  const long long sum = static_cast<long long>(balance()) + amount;
  world().prefs().setInt(balanceKey, static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
  refresh();
}

void MoneyDisplay::describe(engine::TypeBuilder<MoneyDisplay>& t) {
  t.name("MoneyDisplay");
  t.about("Shows the stored coin balance on a label; its action adds coins to the stored balance.");
  t.field("balanceKey", &MoneyDisplay::balanceKey);
  t.field("totalMoneyText", &MoneyDisplay::totalMoneyText);
  t.action("refresh", &MoneyDisplay::refresh);
  t.action("addCoins", &MoneyDisplay::addCoins);
}

}  // namespace kit
