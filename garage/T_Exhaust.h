#pragma once
// The exhaust variants on a truck: shows the fitted one when the scene starts.

#include <vector>

#include "garage/AccessoryDisplay.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"

class T_Exhaust : public AccessoryDisplay {
 public:
  T_Exhaust() : AccessoryDisplay(AccessoryFamily::exhaust) {}

  std::vector<engine::Handle<engine::SceneObject>> Exhausts;  // by variant id

  // Shows variant `id` (when `state` is true) and hides the others. Two arguments: code calls it,
  // not buttons.
  void SetExhaust(int id, bool state) { showVariant(id, state); }

  static void describe(engine::TypeBuilder<T_Exhaust>& t) {
    t.name("T_Exhaust");
    t.about("The exhaust variants on a truck: shows the one fitted to it.");
    t.field("carID", &T_Exhaust::carID);
    t.field("Exhausts", &T_Exhaust::Exhausts);
  }

 private:
  std::vector<engine::Handle<engine::SceneObject>>& variants() override { return Exhausts; }
};
