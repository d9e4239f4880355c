/*
 * Switches on the loading bar named by the scene's owner component and tells the caller whether it
 * could.
 */
#include "platform/kit/LoadingBarOwner.h"

#include "platform/engine/World.h"

namespace kit {

bool LoadingBarOwner::showIn(engine::World& world) {
  LoadingBarOwner* owner = world.findFirst<LoadingBarOwner>();
  if (!owner || !owner->loadingBar) return false;
  owner->loadingBar->setActive(true);
  return true;
}

}  // namespace kit
