#pragma once
// A box collider.

#include "platform/physics/PhysicsCollider.h"

namespace physics {

class BoxCollider final : public PhysicsCollider {
 public:
  // Edge lengths in the object's local coordinates.
  const glm::vec3& size() const { return size_; }
  void setSize(const glm::vec3& size);

  void buildShape(ShapeData& out, const glm::vec3& scale) const override;

  static void describe(engine::TypeBuilder<BoxCollider>& t);

 private:
  glm::vec3 size_{1.0f};
};

}  // namespace physics
