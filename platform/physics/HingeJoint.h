#pragma once
// A hinge: the bodies share the anchor and turn about one axis only.

#include "platform/physics/Joint.h"

namespace physics {

class HingeJoint final : public Joint {
 public:
  // The hinge axis in this object's local coordinates.
  const glm::vec3& axis() const { return axis_; }
  void setAxis(const glm::vec3& axis);

  JointKind kind() const override { return JointKind::hinge; }

  static void describe(engine::TypeBuilder<HingeJoint>& t);

 private:
  glm::vec3 axis_{1.0f, 0.0f, 0.0f};
};

}  // namespace physics
