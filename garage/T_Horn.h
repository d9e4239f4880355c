#pragma once
// The horn variants on a truck: shows the fitted one when the scene starts.

#include <vector>

#include "garage/AccessoryDisplay.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"

class T_Horn : public AccessoryDisplay {
 public:
  T_Horn() : AccessoryDisplay(AccessoryFamily::horn) {}

  std::vector<engine::Handle<engine::SceneObject>> Horns;  // by variant id

  // Shows variant `id` (when `state` is true) and hides the others. Two arguments: code calls it,
  // not buttons.
  void SetHorn(int id, bool state) { showVariant(id, state); }

  static void describe(engine::TypeBuilder<T_Horn>& t) {
    t.name("T_Horn");
    t.about("The horn variants on a truck: shows the one fitted to it.");
    t.field("carID", &T_Horn::carID);
    t.field("Horns", &T_Horn::Horns);
  }

 private:
  std::vector<engine::Handle<engine::SceneObject>>& variants() override { return Horns; }
};
