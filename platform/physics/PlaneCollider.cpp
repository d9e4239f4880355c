/*
 * Gives Bullet an endless static plane through the local origin, facing +Y; scale is ignored
 * because it would not change such a plane.
 */
#include "platform/physics/PlaneCollider.h"

#include "platform/physics/BulletRecords.h"

namespace physics {

void PlaneCollider::buildShape(ShapeData& out, const glm::vec3&) const {
  out.shape = std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0.0f);
}

void PlaneCollider::describe(engine::TypeBuilder<PlaneCollider>& t) {
  t.name("PlaneCollider");
  t.about("An endless flat ground through its object, facing the object's up axis.");
  t.include<PhysicsCollider>();
}

}  // namespace physics
