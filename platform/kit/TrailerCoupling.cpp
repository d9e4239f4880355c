#include "platform/kit/TrailerCoupling.h"

#include "platform/engine/Collider.h"
#include "platform/kit/CheckpointRoute.h"
#include "platform/kit/TowedTrailer.h"
#include "platform/physics/PointJoint.h"
#include "platform/physics/RigidBody.h"

namespace engine {

void TrailerCoupling::onTriggerBegin(Collider& other) {
  if (coupled_ || !other.object().hasTag("Player")) return;
  SceneObject* towed = trailer.get();
  RigidBody* truckBody = other.object().findInParents<RigidBody>();
  if (!towed || !truckBody || !towed->component<RigidBody>()) return;
  coupled_ = true;
  auto& joint = towed->add<PointJoint>();
  joint.setAnchor(towEye);
  joint.setEnableCollision(false);
  joint.setOtherBody(truckBody);
  if (auto* state = towed->component<TowedTrailer>()) state->isActive = true;
  if (Transform* parent = transform().parent()) {
    if (auto* route = parent->object().findInParents<CheckpointRoute>()) route->advanceRoute();
  }
  onCoupled.invoke();
}

void TrailerCoupling::describe(TypeBuilder<TrailerCoupling>& t) {
  t.name("TrailerCoupling");
  t.field("trailer", &TrailerCoupling::trailer);
  t.field("towEye", &TrailerCoupling::towEye);
  t.event("onCoupled", &TrailerCoupling::onCoupled);
}

}  // namespace engine
