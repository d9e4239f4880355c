#pragma once
// The main menu's scene buttons: load a scene by name behind the loading indicator, and quit.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"

class MainMenu : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> Loading;  // shown while the scene loads

  // Shows Loading, then loads the scene called `name`. A name the build list does not know leaves
  // the indicator hidden (the scene manager logs the error), so the menu stays usable.
  void LoadLevel(std::string name);
  void Exit();

  static void describe(engine::TypeBuilder<MainMenu>& t);
};
