#pragma once
// What the selection screens tell of a truck model: its name and price. It sits on each truck
// template; the kit's picker reads it, with the truck's driving figures, from its previews. A truck
// with a price is bought once ("KitTruckOwned" + number) before it can be driven.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

namespace prefs {
class PrefStore;
}  // namespace prefs

namespace kit {

class TruckModel : public engine::Component {
 public:
  std::string title;  // shown on the selection screens
  int price = 0;      // coins; 0 or less: every player has it

  bool ownedIn(const prefs::PrefStore& prefs, int truckNumber) const;

  static void describe(engine::TypeBuilder<TruckModel>& t);
};

}  // namespace kit
