#include "platform/physics/SharedShapes.h"

namespace physics {

std::shared_ptr<btCollisionShape> SharedShapes::share(std::shared_ptr<btCollisionShape> shape) {
  if (!shape || shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return shape;
  const btVector3& half = static_cast<const btBoxShape&>(*shape).getImplicitShapeDimensions();
  std::weak_ptr<btCollisionShape>& known = boxes_[BoxKey(half.x(), half.y(), half.z(), shape->getMargin())];
  if (std::shared_ptr<btCollisionShape> same = known.lock()) return same;
  known = shape;
  // Sizes no collider uses any more go once they are half the list.
  if (boxes_.size() > 2 * sweptAt_ + 16) {
    std::erase_if(boxes_, [](const auto& entry) { return entry.second.expired(); });
    sweptAt_ = boxes_.size();
  }
  return shape;
}

}  // namespace physics
