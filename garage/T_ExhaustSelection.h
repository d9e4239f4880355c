#pragma once
// The garage row of exhaust variants: the variant buttons call SelectExhaust with their id.

#include "garage/AccessorySelection.h"
#include "garage/T_Exhaust.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/engine/World.h"

class T_ExhaustSelection : public AccessorySelection {
 public:
  T_ExhaustSelection() : AccessorySelection(AccessoryFamily::exhaust) {}

  engine::Handle<T_Exhaust> exhausts;  // the truck's display, looked up again at every use

  // Fits variant `id` when it is bought; otherwise previews it and offers it in the shop.
  void SelectExhaust(int id) { select(id); }

  static void describe(engine::TypeBuilder<T_ExhaustSelection>& t) {
    t.name("T_ExhaustSelection");
    t.about(
        "The garage's row of exhausts: fits a bought one to the truck on display, or previews a locked one "
        "and offers it in the shop.");
    t.field("exhausts", &T_ExhaustSelection::exhausts);
    t.action("SelectExhaust", &T_ExhaustSelection::SelectExhaust);
    t.action("UpdateLocks", &T_ExhaustSelection::UpdateLocks);
  }

 private:
  AccessoryDisplay* findDisplay() override {
    exhausts = world().findFirst<T_Exhaust>();
    return exhausts.get();
  }
};
