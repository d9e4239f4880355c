/*
 * Shows one accessory variant of a truck at a time, found at start through the key its family
 * builds from carID.
 */
#include "garage/AccessoryDisplay.h"

#include "platform/engine/World.h"

int AccessoryDisplay::storedChoice() const {
  return world().prefs().getInt(family_->choiceKey(carID));
}

void AccessoryDisplay::showVariant(int id, bool state) {
  auto& list = variants();
  for (const auto& variant : list) {
    if (engine::SceneObject* object = variant.get()) object->setActive(false);
  }
  // Hiding comes before this range test, so a bad id still clears the variant shown earlier.
  if (id < 0 || static_cast<std::size_t>(id) >= list.size()) return;
  if (engine::SceneObject* object = list[static_cast<std::size_t>(id)].get()) object->setActive(state);
}

// carID has to be set before this runs, because it decides which stored choice is read.
void AccessoryDisplay::onStart() {
  showVariant(storedChoice(), true);
}
