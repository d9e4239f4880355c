#include "platform/kit/VehiclePicker.h"

#include "platform/engine/World.h"
#include "platform/kit/KitKeys.h"
#include "platform/kit/LoadingBarOwner.h"

namespace engine {

void VehiclePicker::onStart() {
  show(world().prefs().getInt(KitKeys::truckId));
}

void VehiclePicker::show(int truck) {
  const int count = static_cast<int>(trucks.size());
  shown_ = count == 0 ? 0 : ((truck % count) + count) % count;
  for (int i = 0; i < count; ++i) {
    if (SceneObject* preview = trucks[static_cast<std::size_t>(i)].get()) preview->setActive(i == shown_);
  }
}

void VehiclePicker::next() {
  show(shown_ + 1);
}
void VehiclePicker::previous() {
  show(shown_ - 1);
}

void VehiclePicker::selectShown() {
  selectTruck(shown_);
}

void VehiclePicker::selectTruck(int truck) {
  if (truck < 0 || (!trucks.empty() && truck >= static_cast<int>(trucks.size()))) return;
  world().prefs().setInt(KitKeys::truckId, truck);
  LoadingBarOwner::showIn(world());
  world().scenes().loadScene(nextScene);
}

void VehiclePicker::describe(TypeBuilder<VehiclePicker>& t) {
  t.name("VehiclePicker");
  t.field("trucks", &VehiclePicker::trucks);
  t.field("nextScene", &VehiclePicker::nextScene);
  t.action("next", &VehiclePicker::next);
  t.action("previous", &VehiclePicker::previous);
  t.action("selectShown", &VehiclePicker::selectShown);
  t.action("selectTruck", &VehiclePicker::selectTruck);
}

}  // namespace engine
