#pragma once
// The garage row of horn variants: the variant buttons call SelectHorn with their id.

#include "garage/AccessorySelection.h"
#include "garage/T_Horn.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/engine/World.h"

class T_HornSelection : public AccessorySelection {
 public:
  T_HornSelection() : AccessorySelection(AccessoryFamily::horn) {}

  engine::Handle<T_Horn> horns;  // the truck's display, looked up again at every use

  // Fits variant `id` when it is bought; otherwise previews it and offers it in the shop.
  void SelectHorn(int id) { select(id); }

  static void describe(engine::TypeBuilder<T_HornSelection>& t) {
    t.name("T_HornSelection");
    t.about(
        "The garage's row of horns: fits a bought one to the truck on display, or previews a locked one and "
        "offers it in the shop.");
    t.field("horns", &T_HornSelection::horns);
    t.action("SelectHorn", &T_HornSelection::SelectHorn);
    t.action("UpdateLocks", &T_HornSelection::UpdateLocks);
  }

 private:
  AccessoryDisplay* findDisplay() override {
    horns = world().findFirst<T_Horn>();
    return horns.get();
  }
};
