/*
 * Ties a joint component to its record in the physics scene. Switching on adds the record and
 * switching off removes it; in between, each setter stores its value and then reports the change
 * through settingsChanged.
 */
#include "platform/physics/Joint.h"

#include "platform/engine/World.h"
#include "platform/physics/BulletScene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace physics {

void Joint::onSwitchOn() {
  record_.set(&world().of<PhysicsWorld>().scene().addJoint(*this));
}

void Joint::onSwitchOff() {
  if (record_) world().of<PhysicsWorld>().scene().removeJoint(*record_.get());
}

void Joint::setOtherBody(RigidBody* body) {
  otherBody_ = engine::Handle<RigidBody>(body);
  settingsChanged();
}

void Joint::setAnchor(const glm::vec3& local) {
  anchor_ = local;
  settingsChanged();
}

void Joint::setEnableCollision(bool enable) {
  enableCollision_ = enable;
  settingsChanged();
}

// A record alone is not enough: it may exist without a constraint.
bool Joint::isBuilt() const {
  return record_ && record_->constraint;
}

void Joint::setOtherBodyHandle(engine::Handle<RigidBody> body) {
  setOtherBody(body.get());
}

void Joint::describe(engine::TypeBuilder<Joint>& t) {
  t.property("otherBody", &Joint::otherBodyHandle, &Joint::setOtherBodyHandle);
  t.property("anchor", &Joint::anchor, &Joint::setAnchor);
  t.property("enableCollision", &Joint::enableCollision, &Joint::setEnableCollision);
}

// With no record the new value just stays in the component, which addJoint receives at switch-on.
// Setters must store first, since the scene is given only the record, not the value.
void Joint::settingsChanged() {
  if (record_) world().of<PhysicsWorld>().scene().jointSettingsChanged(*record_.get());
}

}  // namespace physics
