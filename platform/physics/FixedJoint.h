#pragma once
// A fixed joint: the bodies keep the placement relative to each other that they had when it was built.

#include "platform/physics/Joint.h"

namespace physics {

class FixedJoint final : public Joint {
 public:
  JointKind kind() const override { return JointKind::fixed; }

  static void describe(engine::TypeBuilder<FixedJoint>& t) {
    t.name("FixedJoint");
    t.about("Holds two bodies together as they stood when it was built.");
    t.include<Joint>();
  }
};

}  // namespace physics
