/*
 * Keeps a body's settings in fields and passes changes on to the physics when it is linked.
 * Switching on creates the record, but the Bullet body inside it may come later, so methods that
 * need the body check for both. Without it, getters answer from the fields or the transform, and
 * setters only store. Forces and kinematic moves are gathered in fields for the next step in
 * either case.
 */
#include "platform/physics/RigidBody.h"

#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/BulletScene.h"
#include "platform/physics/PhysicsWorld.h"

namespace physics {

namespace {
BulletScene& sceneOf(const engine::Component& c) {
  return c.world().of<PhysicsWorld>().scene();
}
}  // namespace

void RigidBody::onSwitchOn() {
  record_.set(&sceneOf(*this).addBody(*this));
}

void RigidBody::onSwitchOff() {
  if (record_) sceneOf(*this).removeBody(*record_.get());
}

void RigidBody::setMass(float kg) {
  // Zero, negative and NaN masses keep the old value; Bullet takes a mass of 0 to mean a static
  // body.
  mass_ = kg > 0.0f ? kg : mass_;
  // Told after the field is written, so the component already holds the new value when the scene
  // hears of it. The setters below keep the same order.
  if (record_) sceneOf(*this).bodySettingsChanged(*record_.get());
}

void RigidBody::setKinematic(bool kinematic) {
  kinematic_ = kinematic;
  if (record_) sceneOf(*this).bodySettingsChanged(*record_.get());
}

void RigidBody::setCenterOfMass(const glm::vec3& local) {
  centerOfMass_ = local;
  if (record_) sceneOf(*this).bodySettingsChanged(*record_.get());
}

void RigidBody::setLockRotation(bool freeze) {
  lockRotation_ = freeze;
  if (record_) sceneOf(*this).bodySettingsChanged(*record_.get());
}

void RigidBody::setLinearDamping(float damping) {
  linearDamping_ = damping;
  if (record_) sceneOf(*this).bodySettingsChanged(*record_.get());
}

void RigidBody::setAngularDamping(float damping) {
  angularDamping_ = damping;
  if (record_) sceneOf(*this).bodySettingsChanged(*record_.get());
}

void RigidBody::setFriction(float friction) {
  friction_ = friction;
  if (record_) sceneOf(*this).bodySettingsChanged(*record_.get());
}

glm::vec3 RigidBody::velocity() const {
  // Bullet's current value once the body exists; before that, the start velocity held for the
  // build.
  if (record_ && record_->body) return toGlm(record_->body->getLinearVelocity());
  return velocity_;
}

void RigidBody::setVelocity(const glm::vec3& velocity) {
  velocity_ = velocity;
  // A built kinematic body gets the value in its field only, while velocity() goes on reading
  // Bullet's, so the two can differ.
  if (record_ && record_->body && !record_->kinematic) {
    record_->body->setLinearVelocity(toBt(velocity));
    // Setting a velocity does not wake a sleeping body in Bullet; without this it could stay still
    // despite its new speed.
    record_->body->activate(true);
    record_->lookNext();
  }
}

glm::vec3 RigidBody::angularVelocity() const {
  // Bullet works in radians per second, this class in degrees: about 3.14 there is 180 here.
  if (record_ && record_->body) return glm::degrees(toGlm(record_->body->getAngularVelocity()));
  return angularVelocity_;
}

void RigidBody::setAngularVelocity(const glm::vec3& degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (record_ && record_->body && !record_->kinematic) {
    record_->body->setAngularVelocity(toBt(glm::radians(degreesPerSecond)));
    record_->body->activate(true);
    record_->lookNext();
  }
}

glm::vec3 RigidBody::pointVelocity(const glm::vec3& worldPoint) const {
  // Before the body exists, spin is left out and the start velocity is given for any point.
  if (!record_ || !record_->body) return velocity_;
  const btRigidBody& body = *record_->body;
  // Despite its name, the Bullet call takes an offset from the centre of mass along world axes. It
  // adds spin cross offset to the velocity: 2 rad/s about y at offset (1, 0, 0) adds (0, 0, -2).
  return toGlm(body.getVelocityInLocalPoint(toBt(worldPoint) - body.getCenterOfMassPosition()));
}

void RigidBody::movePosition(const glm::vec3& position) {
  movePosition_ = position;
  // A flag is needed because any position, the origin included, is a valid target. A second call
  // before the step replaces the first target.
  hasMovePosition_ = true;
  if (record_) record_->lookNext();
}

void RigidBody::moveRotation(const glm::quat& rotation) {
  // Only a unit quaternion is a pure rotation, so rounding left over from the caller's arithmetic
  // is removed here.
  moveRotation_ = glm::normalize(rotation);
  hasMoveRotation_ = true;
  if (record_) record_->lookNext();
}

glm::vec3 RigidBody::position() const {
  // Asks the physics rather than the transform, which for an interpolating body can hold a drawn
  // placement between two steps.
  if (record_ && record_->body) return record_->objectPose().position;
  return transform().position();
}

glm::quat RigidBody::rotation() const {
  if (record_ && record_->body) return record_->objectPose().rotation;
  return transform().rotation();
}

void RigidBody::addForce(const glm::vec3& force) {
  // Calls before the same step add up: (0, 10, 0) twice gives (0, 20, 0).
  force_ += force;
  if (record_) record_->lookNext();
}

void RigidBody::addForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint) {
  // Before the body exists, the centre comes from the setting and the object's present placement.
  glm::vec3 center = record_ && record_->body ? toGlm(record_->body->getCenterOfMassPosition())
                                              : transform().toWorld(centerOfMass_);
  force_ += force;
  // The lever arm is fixed at the time of the call. A force of (0, 0, 10) applied 2 m along x from
  // the centre adds a torque of (0, -20, 0).
  torque_ += glm::cross(worldPoint - center, force);
  if (record_) record_->lookNext();
}

bool RigidBody::isSleeping() const {
  // A body that is not built yet counts as awake.
  return record_ && record_->body && !record_->body->isActive();
}

void RigidBody::wakeUp() {
  if (record_ && record_->body) {
    record_->body->activate(true);
    record_->lookNext();
  }
}

void RigidBody::describe(engine::TypeBuilder<RigidBody>& t) {
  t.name("RigidBody");
  t.about(
      "Moves its object under physics (or where the game moves it, when kinematic); the colliders on and "
      "below it make up its shape.");
  // Through the setters: before the body is built (a scene file's values, written before the body
  // is enabled) they only keep the values that the next physics step builds it with; afterwards they
  // change the built body, as the console's "set" wants.
  t.property("mass", &RigidBody::mass, &RigidBody::setMass);
  t.property("isKinematic", &RigidBody::isKinematic, &RigidBody::setKinematic);
  t.property("centerOfMass", &RigidBody::centerOfMass, &RigidBody::setCenterOfMass);
  // This setter only writes the field and tells the scene nothing, unlike those for mass or
  // damping.
  t.property("interpolate", &RigidBody::interpolate, &RigidBody::setInterpolate);
  t.property("lockRotation", &RigidBody::lockRotation, &RigidBody::setLockRotation);
  t.property("linearDamping", &RigidBody::linearDamping, &RigidBody::setLinearDamping);
  t.property("angularDamping", &RigidBody::angularDamping, &RigidBody::setAngularDamping);
  t.property("friction", &RigidBody::friction, &RigidBody::setFriction);
  // The start velocities; held until the body is built.
  t.property("velocity", &RigidBody::velocity, &RigidBody::setVelocity);
  // Files and the console give degrees per second; the setter converts to radians only for Bullet.
  t.property("angularVelocity", &RigidBody::angularVelocity, &RigidBody::setAngularVelocity);
}

}  // namespace physics
