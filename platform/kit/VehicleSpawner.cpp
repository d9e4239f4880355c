#include "platform/kit/VehicleSpawner.h"

#include <cstddef>

#include "platform/engine/World.h"
#include "platform/kit/KitKeys.h"

namespace engine {

void VehicleSpawner::onCreate() {
  if (vehicles.empty()) return;
  const int number = world().prefs().getInt(KitKeys::truckId);
  const bool known =
      number >= 0 && number < static_cast<int>(vehicles.size()) && vehicles[static_cast<std::size_t>(number)];
  const SceneObject* chosen =
      known ? vehicles[static_cast<std::size_t>(number)].get() : vehicles.front().get();
  if (!chosen) return;
  SceneObject& copy = world().copyOf(*chosen, transform().position(), transform().rotation());
  copy.setName(chosen->name());
  spawned_ = copy;
}

void VehicleSpawner::describe(TypeBuilder<VehicleSpawner>& t) {
  t.name("VehicleSpawner");
  t.field("vehicles", &VehicleSpawner::vehicles);
}

}  // namespace engine
