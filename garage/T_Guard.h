#pragma once
// The bumper-guard variants on a truck: shows the fitted one when the scene starts.

#include <vector>

#include "garage/AccessoryDisplay.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"

class T_Guard : public AccessoryDisplay {
 public:
  T_Guard() : AccessoryDisplay(AccessoryFamily::guard) {}

  std::vector<engine::Handle<engine::SceneObject>> Guards;  // by variant id

  // Shows variant `id` (when `state` is true) and hides the others. Two arguments: code calls it,
  // not buttons.
  void SetGuard(int id, bool state) { showVariant(id, state); }

  static void describe(engine::TypeBuilder<T_Guard>& t) {
    t.name("T_Guard");
    t.about("The bumper-guard variants on a truck: shows the one fitted to it.");
    t.field("carID", &T_Guard::carID);
    t.field("Guards", &T_Guard::Guards);
  }

 private:
  std::vector<engine::Handle<engine::SceneObject>>& variants() override { return Guards; }
};
