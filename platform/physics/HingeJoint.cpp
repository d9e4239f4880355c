/*
 * Stores the hinge axis as given, without normalising it, and reports each change so that a joint
 * already in the scene can follow.
 */
#include "platform/physics/HingeJoint.h"

namespace physics {

void HingeJoint::setAxis(const glm::vec3& axis) {
  axis_ = axis;
  settingsChanged();
}

void HingeJoint::describe(engine::TypeBuilder<HingeJoint>& t) {
  t.name("HingeJoint");
  t.about("A hinge: two bodies share a point and turn about one axis only.");
  t.include<Joint>();
  t.property("axis", &HingeJoint::axis, &HingeJoint::setAxis);
}

}  // namespace physics
