#pragma once
// A ball joint: the two bodies share the anchor point and turn freely about it (a trailer hitch).

#include "platform/physics/Joint.h"

namespace physics {

class PointJoint final : public Joint {
 public:
  JointKind kind() const override { return JointKind::point; }

  static void describe(engine::TypeBuilder<PointJoint>& t) {
    t.name("PointJoint");
    t.about("A ball joint: two bodies share a point and turn freely about it (a trailer hitch).");
    t.include<Joint>();
  }
};

}  // namespace physics
