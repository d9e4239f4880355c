/*
 * Decides from a truck's price and the stored purchase mark whether the player has it, and
 * registers the model's fields.
 */
#include "platform/kit/TruckModel.h"

#include "platform/kit/KitKeys.h"
#include "platform/prefs/PrefStore.h"

namespace kit {

bool TruckModel::ownedIn(const prefs::PrefStore& prefs, int truckNumber) const {
  // The price test comes first, so a free truck needs no stored mark.
  return price <= 0 || prefs.getInt(kitKey(KitKeys::truckOwned, truckNumber)) == KitKeys::owned;
}

void TruckModel::describe(engine::TypeBuilder<TruckModel>& t) {
  t.name("TruckModel");
  t.about(
      "A truck model's name and price for the selection screens; a truck with a price is bought once before "
      "it is driven.");
  t.field("title", &TruckModel::title);
  t.field("price", &TruckModel::price);
}

}  // namespace kit
