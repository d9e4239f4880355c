/*
 * Starts the free-roam map from the vehicle-selection screen, with the loading bar shown first.
 */
#include "menu/VehiclePickerActions.h"

#include "core/Vocabulary.h"
#include "platform/engine/World.h"
#include "platform/kit/LoadingBarOwner.h"

void VehiclePickerActions::serbest() {
  // Asked for before the load, so that the bar belongs to the scene being left.
  kit::LoadingBarOwner::showIn(world());
  world().scenes().loadScene(SceneNames::serbest1);
}

void VehiclePickerActions::describe(engine::TypeBuilder<VehiclePickerActions>& t) {
  t.name("VehiclePickerActions");
  t.about(
      "The game's free-roam button on the vehicle-selection screen: loads the free-roam map behind the "
      "loading bar.");
  t.action("serbest", &VehiclePickerActions::serbest);
}
