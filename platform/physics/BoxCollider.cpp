/*
 * Box collider whose shape comes from its edge lengths and the object's scale; a new size is
 * reported to the base class as a changed shape.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/BulletRecords.h"

namespace physics {

void BoxCollider::setSize(const glm::vec3& size) {
  size_ = size;
  shapeChanged();
}

void BoxCollider::buildShape(ShapeData& out, const glm::vec3& scale) const {
  // Bullet takes half edges: size 2 at scale -3 gives 3.
  glm::vec3 half = glm::abs(size_ * scale) * 0.5f;
  out.shape = std::make_unique<btBoxShape>(toBt(glm::max(half, glm::vec3(1e-3f))));
}

void BoxCollider::describe(engine::TypeBuilder<BoxCollider>& t) {
  t.name("BoxCollider");
  t.about("A box-shaped collider: solid, or a trigger volume that reports what enters it.");
  t.include<PhysicsCollider>();
  t.property("size", &BoxCollider::size, &BoxCollider::setSize);
}

}  // namespace physics
