/*
 * Every late frame puts the object behind and above the truck and aims it at a point near it. The
 * position follows the truck without delay; only the heading kept here lags, closing part of its
 * gap to the truck's yaw each frame. A newly found truck clears placed_, so the heading starts at
 * its yaw instead of swinging there.
 */
#include "platform/kit/FollowCamera.h"

#include "platform/engine/MathUtil.h"
#include "platform/engine/World.h"

namespace kit {

void FollowCamera::onLateFrame() {
  if (!target_) {
    engine::SceneObject* truck = world().findTagged("Player");
    if (!truck) return;
    target_ = truck->transform();
    placed_ = false;
  }
  const engine::Transform& truck = *target_;
  const float wanted = truck.angles().y;
  // The share of the gap closed is held to 1 so a long frame cannot swing past the heading; at 3
  // per second and 0.02 s, a 50 degree gap shrinks by 3.
  heading_ = placed_ ? heading_ + engine::MathUtil::shortestTurn(heading_, wanted) *
                                      glm::clamp(turnSpeed * world().time().frameTime, 0.0f, 1.0f)
                     : wanted;
  placed_ = true;
  const glm::vec3 forward = engine::angleAxis(heading_, glm::vec3(0, 1, 0)) * glm::vec3(0.0f, 0.0f, 1.0f);
  transform().setPosition(truck.position() - forward * distance + glm::vec3(0.0f, height, 0.0f));
  transform().lookAt(truck.position() + forward * lookAhead + glm::vec3(0.0f, lookAtHeight, 0.0f));
}

void FollowCamera::describe(engine::TypeBuilder<FollowCamera>& t) {
  t.name("FollowCamera");
  t.about(
      "The kit's chase camera: stays behind and above the player's truck and turns after its heading with "
      "some lag.");
  t.field("distance", &FollowCamera::distance);
  t.field("height", &FollowCamera::height);
  t.field("lookAtHeight", &FollowCamera::lookAtHeight);
  t.field("lookAhead", &FollowCamera::lookAhead);
  t.field("turnSpeed", &FollowCamera::turnSpeed);
}

}  // namespace kit
