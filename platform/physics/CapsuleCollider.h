#pragma once
// A capsule collider standing along the object's y axis.

#include "platform/physics/PhysicsCollider.h"

namespace physics {

class CapsuleCollider final : public PhysicsCollider {
 public:
  float radius() const { return radius_; }
  void setRadius(float radius);
  // Height from end to end, the caps included.
  float height() const { return height_; }
  void setHeight(float height);

  void buildShape(ShapeData& out, const glm::vec3& scale) const override;

  static void describe(engine::TypeBuilder<CapsuleCollider>& t);

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
};

}  // namespace physics
