/*
 * A hit that is not exempt opens a short watch, with the velocity saved at the last physics step
 * as its starting point. judge compares the truck's velocity with that point, at the hit itself
 * and then on each physics step, until the change is large enough to count or the time runs out. A
 * negative watchUntil_ means that nothing is watched.
 */
#include "platform/kit/CollisionCounter.h"

#include "platform/engine/Collider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/kit/PlayCounters.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Wheel.h"

namespace kit {

namespace {
constexpr const char* roadTag = "Road";
// A crash stops the truck within a few physics steps; slower changes are the driver's own braking.
constexpr double watchSeconds = 0.2;
}  // namespace

bool CollisionCounter::isExempt(const engine::Collider& other) const {
  if (other.object().hasTag(roadTag)) return true;
  if (other.transform().isChildOf(transform())) return true;  // its own object included
  for (const engine::Handle<physics::Wheel>& wheel : physics::findWheels(object())) {
    physics::GroundContact ground;
    if (wheel && wheel->groundHit(ground) && ground.collider.get() == &other) return true;
  }
  return false;
}

void CollisionCounter::judge(const glm::vec3& velocity) {
  const double now = world().time().physicsTime;
  // The length of the vector difference, so a change of direction counts as well as a loss of
  // speed: 3 m/s to a standstill gives 3 and counts at the default 2, while 6 to 5 gives 1.
  if (glm::length(velocity - impactFrom_) >= minImpactSpeed) {
    watchUntil_ = -1.0;
    ++counted_;
    lastCounted_ = now;
    PlayCounters::recordCollision(world().prefs());
  } else if (now >= watchUntil_) {
    watchUntil_ = -1.0;
  }
}

void CollisionCounter::onPhysicsStep() {
  const physics::RigidBody* body = component<physics::RigidBody>();
  if (!body) return;
  const glm::vec3 velocity = body->velocity();
  if (watchUntil_ >= 0.0) judge(velocity);
  // Kept for the next hit, whose callback may already see the velocity changed by the impact.
  velocityBefore_ = velocity;
}

void CollisionCounter::onCollisionBegin(engine::Collider& other) {
  const physics::RigidBody* body = component<physics::RigidBody>();
  if (!body || isExempt(other)) return;
  if (auto* physics = world().tryOf<physics::PhysicsWorld>()) {
    ++knocks_;
    lastKnockSpeed_ = physics->impactSpeed();
  }
  const double now = world().time().physicsTime;
  // Without the counted_ test, lastCounted_ starting at 0 would discard hits in the first half
  // second.
  if (counted_ > 0 && now - lastCounted_ < minInterval) return;
  // A further hit during a watch keeps the first one's starting velocity and deadline, so their
  // jolts add up.
  if (watchUntil_ < 0.0) {
    impactFrom_ = velocityBefore_;
    watchUntil_ = now + watchSeconds;
  }
  judge(body->velocity());
}

void CollisionCounter::describe(engine::TypeBuilder<CollisionCounter>& t) {
  t.name("CollisionCounter");
  t.about(
      "Counts the truck's crashes into the stored \"TotalCollisions\", one for each hard knock, leaving out "
      "the ground, roads and the truck's own parts.");
  t.field("minImpactSpeed", &CollisionCounter::minImpactSpeed);
  t.field("minInterval", &CollisionCounter::minInterval);
}

}  // namespace kit
