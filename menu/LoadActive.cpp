/*
 * Publishes the inherited loading-bar handle under this type's own name.
 */
#include "menu/LoadActive.h"

void LoadActive::describe(engine::TypeBuilder<LoadActive>& t) {
  t.name("LoadActive");
  t.field("loadingBar", &LoadActive::loadingBar);
}
