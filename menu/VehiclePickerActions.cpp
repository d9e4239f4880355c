#include "menu/VehiclePickerActions.h"

#include "core/Vocabulary.h"
#include "menu/LoadActive.h"
#include "platform/engine/World.h"

void VehiclePickerActions::serbest() {
  if (LoadActive* marker = world().findObjectOfType<LoadActive>()) {
    if (marker->loadingBar) marker->loadingBar->setActive(true);
  }
  world().scenes().loadScene(SceneNames::serbest1);
}

void VehiclePickerActions::describe(engine::TypeBuilder<VehiclePickerActions>& t) {
  t.name("VehiclePickerActions");
  t.action("serbest", &VehiclePickerActions::serbest);
}
