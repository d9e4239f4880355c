/*
 * Turns a radius and an end-to-end height into a Bullet capsule; the setters store values as
 * given, and signs and lower limits are dealt with when the shape is built.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

#include "platform/physics/BulletRecords.h"

namespace physics {

void CapsuleCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
  height_ = height;
  shapeChanged();
}

void CapsuleCollider::buildShape(ShapeData& out, const glm::vec3& scale) const {
  glm::vec3 s = glm::abs(scale);
  // The larger of the x and z scales applies, since the cross-section stays round. Radius 0.5,
  // height 2 and scale (1, 2, 3) give radius 1.5 and a straight part of 4 - 3 = 1; a height below
  // two radii leaves a sphere.
  float radius = std::max(std::abs(radius_) * std::max(s.x, s.z), 1e-3f);
  // Bullet's height is the straight part between the two caps.
  float straight = std::max(std::abs(height_) * s.y - 2.0f * radius, 0.0f);
  out.shape = std::make_unique<btCapsuleShape>(radius, straight);
}

void CapsuleCollider::describe(engine::TypeBuilder<CapsuleCollider>& t) {
  t.name("CapsuleCollider");
  t.about("A capsule collider standing along its object's y axis: solid, or a trigger volume.");
  t.include<PhysicsCollider>();
  t.property("radius", &CapsuleCollider::radius, &CapsuleCollider::setRadius);
  t.property("height", &CapsuleCollider::height, &CapsuleCollider::setHeight);
}

}  // namespace physics
