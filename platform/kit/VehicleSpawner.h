#pragma once
// Makes its own object the selected truck: when the level is built, the template for the stored
// truck number ("TruckID") is copied onto this object (a number without a template gets the first
// one), and every part of the truck that belongs to one truck model (TruckPart) is told the number
// before it starts. The object keeps its name, tag, placement and what the level gave it (a goal
// handler, say), so the level's references to it hold whichever truck is driven. A selection screen's
// preview names its model instead and stands still on display.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"

namespace kit {

class VehicleSpawner : public engine::Component {
 public:
  std::vector<engine::Handle<engine::SceneObject>> vehicles;  // templates, by truck number
  int model = -1;        // the truck number to make; -1: the stored "TruckID"
  bool display = false;  // a still preview: its body never moves

  // The truck number the object was made from (-1 before, or when there was no template).
  int truckNumber() const { return truckNumber_; }

  void onCreate() override;

  static void describe(engine::TypeBuilder<VehicleSpawner>& t);

 private:
  int truckNumber_ = -1;
};

}  // namespace kit
