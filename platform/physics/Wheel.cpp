/*
 * Links a wheel component to its record in the Bullet scene. Switching on adds the wheel to the
 * scene and keeps the record; switching off asks the scene to remove it. In between, the setters
 * here store a value and notify the scene, while the contact and pose queries read the record. A
 * record without an owner belongs to no built body yet, so the queries then report no contact, use
 * the object's own placement or search up the hierarchy.
 */
#include "platform/physics/Wheel.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/BulletScene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace physics {

namespace {
BulletScene& sceneOf(const engine::Component& c) {
  return c.world().of<PhysicsWorld>().scene();
}
}  // namespace

namespace {
void collectWheels(const engine::SceneObject& object, std::vector<engine::Handle<Wheel>>& out) {
  // Own wheels go in before the children's, depth first: A with children B and D, where B has
  // child C, gives A, B, C, D.
  for (Wheel* wheel : object.components<Wheel>()) out.emplace_back(wheel);
  for (engine::Transform* child : object.transform().children()) collectWheels(child->object(), out);
}
}  // namespace

std::vector<engine::Handle<Wheel>> findWheels(const engine::SceneObject& object) {
  std::vector<engine::Handle<Wheel>> wheels;
  collectWheels(object, wheels);
  return wheels;
}

void Wheel::onSwitchOn() {
  record_.set(&sceneOf(*this).addWheel(*this));
}

void Wheel::onSwitchOff() {
  if (record_) sceneOf(*this).removeWheel(*record_.get());
}

void Wheel::setRadius(float metres) {
  // NaN fails the comparison too, so it also ends up as 0.01. Without a record, only the field
  // changes.
  radius_ = metres > 0.01f ? metres : 0.01f;
  if (record_) sceneOf(*this).wheelSettingsChanged(*record_.get());
}

void Wheel::setSuspensionDistance(float metres) {
  // Negative values and NaN become 0.
  suspensionDistance_ = metres > 0.0f ? metres : 0.0f;
  if (record_) sceneOf(*this).wheelSettingsChanged(*record_.get());
}

void Wheel::setSuspensionStiffness(float stiffness) {
  suspensionStiffness_ = stiffness;
  if (record_) sceneOf(*this).wheelSettingsChanged(*record_.get());
}

void Wheel::setSuspensionDamping(float damping) {
  suspensionDamping_ = damping;
  if (record_) sceneOf(*this).wheelSettingsChanged(*record_.get());
}

void Wheel::setFriction(float friction) {
  friction_ = friction;
  if (record_) sceneOf(*this).wheelSettingsChanged(*record_.get());
}

bool Wheel::isGrounded() const {
  return record_ && record_->owner && record_->grounded;
}

bool Wheel::groundHit(GroundContact& hit) const {
  if (!isGrounded()) return false;
  hit = record_->hit;
  return true;
}

float Wheel::sidewaysSlip() const {
  return isGrounded() ? record_->hit.sidewaysSlip : 0.0f;
}

void Wheel::pose(glm::vec3& position, glm::quat& rotation) const {
  if (record_ && record_->owner) {
    // The scene's wheel pose is relative to the body, so the body's world pose must come first in
    // the composition.
    Pose pose =
        compose(worldPose(record_->owner->component->transform()), sceneOf(*this).wheelPose(*record_.get()));
    position = pose.position;
    rotation = pose.rotation;
    return;
  }
  // With no owner there is no spring travel, steer or roll to show, only the object's placement.
  position = transform().position();
  rotation = transform().rotation();
}

RigidBody* Wheel::body() const {
  if (record_ && record_->owner) return record_->owner->component;
  // Not built yet (before the first physics step): the body it will belong to.
  for (const engine::Transform* t = &transform(); t; t = t->parent()) {
    // The search starts at the wheel's own object and the nearest live body wins; one that is not
    // live is passed over and the walk goes on to the parent.
    for (RigidBody* body : t->object().components<RigidBody>()) {
      if (body->isLive()) return body;
    }
  }
  return nullptr;
}

void Wheel::describe(engine::TypeBuilder<Wheel>& t) {
  t.name("Wheel");
  t.about(
      "A wheel under a rigid body: its spring holds the body up and its tyre drives, brakes and steers as a "
      "vehicle controller commands.");
  t.property("radius", &Wheel::radius, &Wheel::setRadius);
  t.property("suspensionDistance", &Wheel::suspensionDistance, &Wheel::setSuspensionDistance);
  t.property("suspensionStiffness", &Wheel::suspensionStiffness, &Wheel::setSuspensionStiffness);
  t.property("suspensionDamping", &Wheel::suspensionDamping, &Wheel::setSuspensionDamping);
  t.property("friction", &Wheel::friction, &Wheel::setFriction);
  t.property("steered", &Wheel::steered, &Wheel::setSteered);
  t.property("driven", &Wheel::driven, &Wheel::setDriven);
  // Commands hold until changed: a parked trailer's wheels keep a brake torque from the file.
  t.property("motorTorque", &Wheel::motorTorque, &Wheel::setMotorTorque);
  t.property("brakeTorque", &Wheel::brakeTorque, &Wheel::setBrakeTorque);
  t.property("steerAngle", &Wheel::steerAngle, &Wheel::setSteerAngle);
}

}  // namespace physics
