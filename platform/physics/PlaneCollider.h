#pragma once
// An endless flat ground through the object's position, facing the object's up axis.

#include "platform/physics/PhysicsCollider.h"

namespace physics {

class PlaneCollider final : public PhysicsCollider {
 public:
  void buildShape(ShapeData& out, const glm::vec3& scale) const override;
  bool fixedOnly() const override { return true; }

  static void describe(engine::TypeBuilder<PlaneCollider>& t);
};

}  // namespace physics
