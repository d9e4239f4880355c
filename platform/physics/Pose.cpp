/*
 * Reads object placements as position and rotation, leaving scale out of the result.
 */
#include "platform/physics/Pose.h"

#include "platform/engine/Transform.h"

namespace physics {

Pose worldPose(const engine::Transform& t) {
  return Pose{t.position(), t.rotation()};
}

Pose poseInAncestor(const engine::Transform& t, const engine::Transform& ancestor) {
  if (&t == &ancestor) return Pose{};
  Pose pose{t.localPosition(), t.localRotation()};
  for (const engine::Transform* p = t.parent(); p && p != &ancestor; p = p->parent()) {
    // Scale, turn, then shift: (1, 0, 0) under an unturned parent at (5, 0, 0) with scale 2
    // becomes (7, 0, 0).
    pose.position = p->localPosition() + p->localRotation() * (p->localScale() * pose.position);
    pose.rotation = p->localRotation() * pose.rotation;
  }
  // The loop stops before the ancestor, so its scale is still due.
  pose.position *= ancestor.worldScale();
  return pose;
}

}  // namespace physics
