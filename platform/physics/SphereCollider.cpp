/*
 * Builds a Bullet sphere from the stored radius and the object's scale, and tells the base
 * collider when the radius changes.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>

#include "platform/physics/BulletRecords.h"

namespace physics {

void SphereCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

void SphereCollider::buildShape(ShapeData& out, const glm::vec3& scale) const {
  glm::vec3 s = glm::abs(scale);
  // A sphere has one radius, so the largest axis decides: 0.5 at scale (1, -3, 2) gives 1.5.
  float radius = std::abs(radius_) * std::max({s.x, s.y, s.z});
  out.shape = std::make_unique<btSphereShape>(std::max(radius, 1e-3f));
}

void SphereCollider::describe(engine::TypeBuilder<SphereCollider>& t) {
  t.name("SphereCollider");
  t.about("A sphere collider: solid, or a trigger volume that reports what enters it.");
  t.include<PhysicsCollider>();
  t.property("radius", &SphereCollider::radius, &SphereCollider::setRadius);
}

}  // namespace physics
