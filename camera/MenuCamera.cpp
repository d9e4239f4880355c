/*
 * Tests the active scene's name by substring, once at start, so any name holding the garage part
 * switches the whole object off.
 */
#include "camera/MenuCamera.h"

#include "core/Vocabulary.h"
#include "platform/engine/World.h"

void MenuCamera::onStart() {
  if (world().scenes().activeSceneName().find(SceneNames::garagePart) != std::string::npos) {
    object().setActive(false);
  }
}

void MenuCamera::describe(engine::TypeBuilder<MenuCamera>& t) {
  t.name("MenuCamera");
  t.about("A camera of the menus only: switches its object off in the garage scenes.");
}
