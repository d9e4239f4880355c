/*
 * Turns the component's own object into one of several template trucks at creation: a truck number
 * is settled, that template is copied onto the object, and the number then goes to the parts the
 * copy brought along.
 */
#include "platform/kit/VehicleSpawner.h"

#include <cstddef>

#include "platform/engine/World.h"
#include "platform/kit/KitKeys.h"
#include "platform/kit/TruckPart.h"
#include "platform/physics/RigidBody.h"

namespace kit {

namespace {

// Walks down through the children, so parts at any depth get the number; parts that are not alive
// are passed over.
void numberParts(engine::SceneObject& object, int number) {
  for (const auto& c : object.allComponents()) {
    if (auto* part = dynamic_cast<TruckPart*>(c.get()); part && c->isAlive()) part->setTruckNumber(number);
  }
  for (engine::Transform* child : object.transform().children()) numberParts(child->object(), number);
}

}  // namespace

void VehicleSpawner::onCreate() {
  if (vehicles.empty() || truckNumber_ >= 0) return;
  const int stored = model >= 0 ? model : world().prefs().getInt(KitKeys::truckId);
  // With three templates a stored 5 falls back to number 0, as an empty slot does; if slot 0 is
  // empty too, nothing is copied and truckNumber_ stays -1.
  const bool known =
      stored >= 0 && stored < static_cast<int>(vehicles.size()) && vehicles[static_cast<std::size_t>(stored)];
  const int number = known ? stored : 0;
  const engine::SceneObject* chosen = vehicles[static_cast<std::size_t>(number)].get();
  if (!chosen) return;
  truckNumber_ = number;
  world().copyOnto(*chosen, object());
  numberParts(object(), number);
  if (display) {
    if (auto* body = component<physics::RigidBody>()) body->setKinematic(true);
  }
}

void VehicleSpawner::describe(engine::TypeBuilder<VehicleSpawner>& t) {
  t.name("VehicleSpawner");
  t.about(
      "Makes its object the truck the player selected, copied from that truck's template as the level is "
      "built; a selection screen's preview shows a given model instead.");
  t.field("vehicles", &VehicleSpawner::vehicles);
  t.field("model", &VehicleSpawner::model);
  t.field("display", &VehicleSpawner::display);
}

}  // namespace kit
