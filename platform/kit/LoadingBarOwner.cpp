/*
 * Finds a LoadingBarOwner in the world and switches its bar on, reporting whether there was one to
 * show.
 */
#include "platform/kit/LoadingBarOwner.h"

#include "platform/engine/World.h"

namespace engine {

bool LoadingBarOwner::showIn(World& world) {
  LoadingBarOwner* owner = world.findFirst<LoadingBarOwner>();
  if (!owner || !owner->loadingBar) return false;
  owner->loadingBar->setActive(true);
  return true;
}

}  // namespace engine
