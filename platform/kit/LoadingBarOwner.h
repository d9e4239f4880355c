#pragma once
// What the vehicle-selection screen looks for in its scene: a component that names the loading bar
// to show before a scene loads. The game's own marker derives from it, so the kit finds it by type
// without knowing the game.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

namespace kit {

class LoadingBarOwner : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> loadingBar;  // shown before the scene loads

  // Shows the loading bar of the scene's first active owner; false when there is none (or no bar).
  static bool showIn(engine::World& world);
};

}  // namespace kit
