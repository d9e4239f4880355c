/*
 * Links a collider to its record in the physics scene: switching on adds the record, switching off
 * removes it. Setters store the value first and tell the scene only while a record is linked, so
 * values set earlier simply wait in the fields.
 */
#include "platform/physics/PhysicsCollider.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/physics/BulletScene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace physics {

void PhysicsCollider::onSwitchOn() {
  record_.set(&world().of<PhysicsWorld>().scene().addCollider(*this));
}

void PhysicsCollider::onSwitchOff() {
  if (record_) world().of<PhysicsWorld>().scene().removeCollider(*record_.get());
}

void PhysicsCollider::setCenter(const glm::vec3& center) {
  center_ = center;
  shapeChanged();
}

void PhysicsCollider::setFriction(float friction) {
  friction_ = friction;
  shapeChanged();
}

RigidBody* PhysicsCollider::body() const {
  // Once built, the record's owner decides, even if the object has since moved in the hierarchy;
  // no owner means fixed in the world.
  if (record_ && record_->built) return record_->owner ? record_->owner->component : nullptr;
  // Not built yet (before the first physics step): the body it will belong to.
  if (fixedOnly()) return nullptr;
  // Climbs from this object to the root, and the nearest live body wins. One that is not live is
  // passed over, so a body higher up may be the answer.
  for (const engine::Transform* t = &transform(); t; t = t->parent()) {
    for (RigidBody* body : t->object().components<RigidBody>()) {
      if (body->isLive()) return body;
    }
  }
  return nullptr;
}

bool PhysicsCollider::isInPhysics() const {
  return record_ && record_->built;
}

void PhysicsCollider::shapeChanged() {
  if (record_) world().of<PhysicsWorld>().scene().colliderShapeChanged(*record_.get());
}

void PhysicsCollider::triggerChanged() {
  // The scene hears that a trigger flag changed, but not which collider's.
  if (record_) world().of<PhysicsWorld>().scene().colliderTriggerChanged();
}

void PhysicsCollider::describe(engine::TypeBuilder<PhysicsCollider>& t) {
  t.property("isTrigger", &engine::Collider::isTrigger, &engine::Collider::setTrigger);
  t.property("center", &PhysicsCollider::center, &PhysicsCollider::setCenter);
  t.property("friction", &PhysicsCollider::friction, &PhysicsCollider::setFriction);
}

}  // namespace physics
