#pragma once
// A sphere collider.

#include "platform/physics/PhysicsCollider.h"

namespace physics {

class SphereCollider final : public PhysicsCollider {
 public:
  // Radius in the object's local units (scaled by the largest axis of the object's scale).
  float radius() const { return radius_; }
  void setRadius(float radius);

  void buildShape(ShapeData& out, const glm::vec3& scale) const override;

  static void describe(engine::TypeBuilder<SphereCollider>& t);

 private:
  float radius_ = 0.5f;
};

}  // namespace physics
