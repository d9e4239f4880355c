#pragma once
// A garage row of accessory variants of one family. Choosing a bought variant fits it to the truck on
// display and stores the choice; choosing a locked one previews it on the truck and offers it in
// the shop's purchase window. Lock markers cover the variants not yet bought for the truck shown.
// T_ExhaustSelection, T_GuardSelection and T_HornSelection are this with their family and display.

#include "garage/AccessoryDisplay.h"
#include "garage/AccessoryFamily.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/kit/ShopWindow.h"

class AccessorySelection : public engine::Component {
 public:
  // Shows the lock marker of every variant the shop prices, then hides those bought for the truck
  // on display.
  void UpdateLocks();

  // Finds the shop, writes its prices on the labels and updates the locks.
  void onStart() override;

  kit::ShopWindow* shop() const { return tShop.get(); }
  // The row's family, its shelf in the shop (none before it starts) and the truck on display now.
  const AccessoryFamily& family() const { return *family_; }
  const kit::ShopShelf* shopShelf() const { return shelf(); }
  AccessoryDisplay* shownDisplay() { return findDisplay(); }

 protected:
  explicit AccessorySelection(const AccessoryFamily& family) : family_(&family) {}
  // The action of the variant buttons.
  void select(int id);
  // Looks up the scene's display of this family again (a truck may have been swapped) and keeps it.
  virtual AccessoryDisplay* findDisplay() = 0;

 private:
  const kit::ShopShelf* shelf() const;

  const AccessoryFamily* family_;
  engine::Handle<kit::ShopWindow> tShop;
};
