/*
 * Sells one accessory at a time out of price shelves, with the preference store holding coins,
 * ownership and the fitted choice. offer() records what is for sale, ShowWindow(true) words the
 * question from it, and buy() works out the price again from the same fields before it changes the
 * store. Offer first and show second, since the question is written only as the window opens.
 */
#include "platform/kit/ShopWindow.h"

#include <cctype>
#include <string>

#include <fmt/format.h>

#include "platform/engine/World.h"
#include "platform/kit/KitKeys.h"
#include "platform/kit/MoneyDisplay.h"

namespace kit {

ShopShelf* ShopWindow::shelf(AccessoryKind kind) {
  return const_cast<ShopShelf*>(static_cast<const ShopWindow&>(*this).shelf(kind));
}

const ShopShelf* ShopWindow::shelf(AccessoryKind kind) const {
  switch (kind) {
    case AccessoryKind::Exhaust:
      return &exhaust;
    case AccessoryKind::Guard:
      return &guard;
    case AccessoryKind::Horn:
      return &horn;
    default:
      return nullptr;
  }
}

void ShopWindow::offer(int truck, int item, AccessoryKind kind) {
  offeredTruck = truck;
  offeredItem = item;
  offeredKind = kind;
}

// A price of 0 is valid and makes the item free; -1 alone means not for sale. The id is tested for
// being negative before the cast, which would turn it into a huge index.
int ShopWindow::offeredPrice() const {
  const ShopShelf* items = shelf(offeredKind);
  if (!items || offeredItem < 0 || static_cast<std::size_t>(offeredItem) >= items->prices.size()) return -1;
  const int price = items->prices[static_cast<std::size_t>(offeredItem)];
  return price >= 0 ? price : -1;
}

std::string ShopWindow::offeredName() const {
  std::string item = std::string(accessoryWord(offeredKind));
  // tolower is undefined for negative char values, hence the cast to unsigned char.
  for (char& c : item) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return item;
}

void ShopWindow::ShowWindow(bool show) {
  if (engine::SceneObject* panel = window.get()) panel->setActive(show);
  // Cleared on opening and not on closing, because buy() writes the notice and then closes the
  // window; the message stays readable until the next offer is shown.
  if (show && notice) notice->text.clear();
  if (!show || !question) return;
  const std::string item = offeredName();
  const int price = offeredPrice();
  question->text =
      price < 0 ? "This " + item + " is not for sale"
                : fmt::format("Buy this {} for {} $?\nYou have {} $", item,
                              world().numberFormat().groupedInteger(price),
                              world().numberFormat().groupedInteger(world().prefs().getInt(KitKeys::coins)));
}

void ShopWindow::buy() {
  prefs::PrefStore& prefs = world().prefs();
  const int price = offeredPrice();
  const std::string ownershipKey = kitKey(offeredTruck, accessoryWord(offeredKind), offeredItem);
  if (price < 0) {
    // A set-up fault: selling it would hand the item out for nothing or at a made-up price.
    world().log().error("ShopWindow: no price for " + ownershipKey + "; nothing bought");
  } else {
    const bool alreadyOwned = prefs.getInt(ownershipKey) == KitKeys::owned;
    const int coins = prefs.getInt(KitKeys::coins);
    // Ownership passes without a look at the coins, so an owned item can be fitted again with an
    // empty purse. Otherwise the coins must reach the price: 500 coins against 300 leaves 200, and
    // exactly 300 leaves 0.
    if (alreadyOwned || coins >= price) {
      if (!alreadyOwned) {
        prefs.setInt(KitKeys::coins, coins - price);
        // The new balance is stored before this call, so that a display reading the store picks up
        // the reduced amount.
        if (auto* money = world().findFirst<MoneyDisplay>()) money->refresh();
        prefs.setInt(ownershipKey, KitKeys::owned);
      }
      prefs.setInt(kitKey(offeredTruck, accessoryChoiceWord(offeredKind)), offeredItem);
      // The shelf cannot be null here, since a price of 0 or more came from it. Locks are checked
      // separately because their list may be shorter than the prices.
      const auto& locks = shelf(offeredKind)->locks;
      if (static_cast<std::size_t>(offeredItem) < locks.size()) {
        if (engine::SceneObject* lock = locks[static_cast<std::size_t>(offeredItem)].get())
          lock->setActive(false);
      }
    } else if (notice) {
      const engine::NumberFormat& format = world().numberFormat();
      notice->text = fmt::format("Not enough coins: this {} costs {} $, you have {} $", offeredName(),
                                 format.groupedInteger(price), format.groupedInteger(coins));
    }
  }
  ShowWindow(false);
}

void ShopWindow::describe(engine::TypeBuilder<ShopWindow>& t) {
  t.name("ShopWindow");
  t.about(
      "The garage shop's purchase window: buys the offered accessory when the coins cover its price and "
      "stores it as owned and fitted, or says the coins do not cover it.");
  t.field("window", &ShopWindow::window);
  t.field("question", &ShopWindow::question);
  t.field("notice", &ShopWindow::notice);
  t.field("exhaust", &ShopWindow::exhaust);
  t.field("guard", &ShopWindow::guard);
  t.field("horn", &ShopWindow::horn);
  t.field("offeredTruck", &ShopWindow::offeredTruck);
  t.field("offeredItem", &ShopWindow::offeredItem);
  t.field("offeredKind", &ShopWindow::offeredKind);
  t.action("ShowWindow", &ShopWindow::ShowWindow);
  t.action("buy", &ShopWindow::buy);
}

}  // namespace kit
