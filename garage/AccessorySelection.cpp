/*
 * Links one garage row to the shop window, the truck on display and the store. At start it finds
 * the window, writes the prices and sets the locks; a selection then shows the variant on the
 * truck and either stores it as fitted or offers it for sale.
 */
#include "garage/AccessorySelection.h"

#include <string>

#include "core/Vocabulary.h"
#include "platform/engine/World.h"

const kit::ShopShelf* AccessorySelection::shelf() const {
  const kit::ShopWindow* window = tShop.get();
  return window ? window->shelf(family_->kind) : nullptr;
}

void AccessorySelection::onStart() {
  tShop = world().findFirst<kit::ShopWindow>();
  // A missing window is only logged: shelf() then gives null, and the price and lock steps are
  // skipped.
  if (!tShop) world().log().error(std::string(family_->word) + " row: the scene has no ShopWindow");
  if (const kit::ShopShelf* items = shelf()) {
    // Stops at the shorter of the two lists, so a label without a price keeps its text.
    for (std::size_t i = 0; i < items->priceLabels.size() && i < items->prices.size(); ++i) {
      if (ui::Text* label = items->priceLabels[i].get()) label->text = std::to_string(items->prices[i]);
    }
  }
  UpdateLocks();
}

void AccessorySelection::UpdateLocks() {
  AccessoryDisplay* display = findDisplay();
  const kit::ShopShelf* items = shelf();
  if (!items) return;
  for (std::size_t i = 0; i < items->prices.size() && i < items->locks.size(); ++i) {
    engine::SceneObject* lock = items->locks[i].get();
    if (!lock) continue;
    // Every lock is closed first and opened only for a bought variant, so locks left open for
    // another truck close again.
    lock->setActive(true);
    // Without a truck on display nothing counts as bought.
    if (display && world().prefs().getInt(family_->ownershipKey(display->carID, static_cast<int>(i))) ==
                       StoredValues::on) {
      lock->setActive(false);
    }
  }
}

void AccessorySelection::select(int id) {
  // The truck is looked up before its ownership is read, so a truck swapped since the last look-up
  // is judged by its own purchases.
  AccessoryDisplay* display = findDisplay();
  if (!display) {
    world().log().error(std::string(family_->word) + " row: the scene has no truck to fit it to");
    return;
  }
  prefs::PrefStore& prefs = world().prefs();
  const bool bought = prefs.getInt(family_->ownershipKey(display->carID, id)) == StoredValues::on;
  // Shown whether bought or not, so an unbought variant can be seen on the truck; only a bought
  // one is stored as fitted.
  display->showVariant(id, true);
  kit::ShopWindow* window = tShop.get();
  if (bought) {
    prefs.setInt(family_->choiceKey(display->carID), id);
    if (window) window->ShowWindow(false);
  } else if (window) {
    // The offer is handed over before the window is shown.
    window->offer(display->carID, id, family_->kind);
    window->ShowWindow(true);
  }
}
