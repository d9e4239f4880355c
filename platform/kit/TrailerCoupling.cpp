/*
 * Hitches the trailer to the first object tagged as the player that enters the trigger with a
 * rigid body above it. The handler looks up what the joint needs before it sets its once-only flag
 * and builds the joint. Then it activates the trailer's state and advances the route, and raises
 * the event last, so listeners find both already done.
 */
#include "platform/kit/TrailerCoupling.h"

#include "platform/engine/Collider.h"
#include "platform/kit/CheckpointRoute.h"
#include "platform/kit/TowedTrailer.h"
#include "platform/physics/PointJoint.h"
#include "platform/physics/RigidBody.h"

namespace kit {

void TrailerCoupling::onTriggerBegin(engine::Collider& other) {
  if (coupled_ || !other.object().hasTag("Player")) return;
  engine::SceneObject* towed = trailer.get();
  physics::RigidBody* truckBody = other.object().findInParents<physics::RigidBody>();
  // Returning here leaves coupled_ false, so a later entry can still couple.
  if (!towed || !truckBody || !towed->component<physics::RigidBody>()) return;
  coupled_ = true;
  auto& joint = towed->add<physics::PointJoint>();
  joint.setAnchor(towEye);
  joint.setEnableCollision(false);
  joint.setOtherBody(truckBody);
  if (auto* state = towed->component<TowedTrailer>()) state->isActive = true;
  if (engine::Transform* parent = transform().parent()) {
    if (auto* route = parent->object().findInParents<CheckpointRoute>()) route->advanceRoute();
  }
  onCoupled.invoke();
}

void TrailerCoupling::describe(engine::TypeBuilder<TrailerCoupling>& t) {
  t.name("TrailerCoupling");
  t.about(
      "The trailer's coupling trigger: when the truck backs into it, it hitches the trailer to the truck and "
      "moves the checkpoint route on.");
  t.field("trailer", &TrailerCoupling::trailer);
  t.field("towEye", &TrailerCoupling::towEye);
  t.event("onCoupled", &TrailerCoupling::onCoupled);
}

}  // namespace kit
