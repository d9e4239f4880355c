#pragma once
// What the selection screens tell of a truck model: its name and price. It sits on each truck
// template; the kit's picker reads it, with the truck's driving figures, from its previews. A truck
// with a price is bought once ("KitTruckOwned" + number) before it can be driven.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

namespace engine {

class PrefStore;

class TruckModel : public Component {
 public:
  std::string title;  // shown on the selection screens
  int price = 0;      // coins; 0 or less: every player has it

  bool ownedIn(const PrefStore& prefs, int truckNumber) const;

  static void describe(TypeBuilder<TruckModel>& t);
};

}  // namespace engine
