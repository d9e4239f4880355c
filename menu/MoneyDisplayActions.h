#pragma once
// The game's buttons on the kit's money panel; it sits beside the MoneyDisplay on the same object.
// Coin packs (+50000, +150000), the remove-ads flag and replaying the scene.

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

class MoneyDisplayActions : public engine::Component {
 public:
  static constexpr int smallPack = 50000;
  static constexpr int largePack = 150000;

  void bir();
  void iki();
  // Stores "ads" = 1 and saves at once. Nothing reads it: adverts still show.
  void noads();
  // Loads the current scene again by its build index.
  void tekrargameS();

  static void describe(engine::TypeBuilder<MoneyDisplayActions>& t);

 private:
  // Adds to the stored "Coins" (held within the int range) and shows the new balance.
  void addCoins(int amount);
};
