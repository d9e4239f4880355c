#pragma once
// The garage row of bumper-guard variants: the variant buttons call SelectGuard with their id.

#include "garage/AccessorySelection.h"
#include "garage/T_Guard.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/engine/World.h"

class T_GuardSelection : public AccessorySelection {
 public:
  T_GuardSelection() : AccessorySelection(AccessoryFamily::guard) {}

  engine::Handle<T_Guard> guards;  // the truck's display, looked up again at every use

  // Fits variant `id` when it is bought; otherwise previews it and offers it in the shop.
  void SelectGuard(int id) { select(id); }

  static void describe(engine::TypeBuilder<T_GuardSelection>& t) {
    t.name("T_GuardSelection");
    t.about(
        "The garage's row of bumper guards: fits a bought one to the truck on display, or previews a locked "
        "one and offers it in the shop.");
    t.field("guards", &T_GuardSelection::guards);
    t.action("SelectGuard", &T_GuardSelection::SelectGuard);
    t.action("UpdateLocks", &T_GuardSelection::UpdateLocks);
  }

 private:
  AccessoryDisplay* findDisplay() override {
    guards = world().findFirst<T_Guard>();
    return guards.get();
  }
};
