/*
 * Finds the player's truck by tag, trying each frame until there is one, then copies its position
 * with an offset.
 */
#include "platform/kit/FollowAbove.h"

#include "platform/engine/World.h"

namespace kit {

void FollowAbove::onLateFrame() {
  if (!target_) {
    engine::SceneObject* truck = world().findTagged("Player");
    if (!truck) return;
    target_ = truck->transform();
  }
  // The offset is along world y, so a tilted truck does not swing it sideways.
  transform().setPosition(target_->position() + glm::vec3(0.0f, height, 0.0f));
}

void FollowAbove::describe(engine::TypeBuilder<FollowAbove>& t) {
  t.name("FollowAbove");
  t.about(
      "Keeps its object at a height above the player's truck without turning it (the guide arrow rides "
      "there).");
  t.field("height", &FollowAbove::height);
}

}  // namespace kit
