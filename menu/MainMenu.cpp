/*
 * Looks a requested scene up before showing the loading object, then passes the name on whether or
 * not it was found.
 */
#include "menu/MainMenu.h"

#include "platform/engine/World.h"

void MainMenu::LoadLevel(std::string name) {
  // Index 0 is a known scene too, hence >= rather than >.
  if (world().scenes().indexOf(name) >= 0) Loading->setActive(true);
  world().scenes().loadScene(name);
}

void MainMenu::Exit() {
  world().application().quit();
}

void MainMenu::describe(engine::TypeBuilder<MainMenu>& t) {
  t.name("MainMenu");
  t.about("The menus' scene buttons: load a scene by name behind the loading indicator, or quit.");
  t.field("Loading", &MainMenu::Loading);
  t.action("LoadLevel", &MainMenu::LoadLevel);
  t.action("Exit", &MainMenu::Exit);
}
