/*
 * Exposes the inherited loadingBar as a field of this type and adds nothing else.
 */
#include "menu/LoadActive.h"

void LoadActive::describe(engine::TypeBuilder<LoadActive>& t) {
  t.name("LoadActive");
  t.about("Marks a scene's loading bar, which the vehicle-selection screen shows before it loads a scene.");
  t.field("loadingBar", &LoadActive::loadingBar);
}
