#include "platform/physics/BulletRecords.h"

namespace physics {

ColliderRecord* colliderOf(const btCollisionObject* object, int childIndex) {
  if (!object) return nullptr;
  if (object->getUserIndex() == fixedObject || object->getUserIndex() == triggerObject) {
    return static_cast<ColliderRecord*>(object->getUserPointer());
  }
  if (object->getUserIndex() != bodyObject) return nullptr;
  const btCollisionShape* shape = object->getCollisionShape();
  if (!shape->isCompound()) return static_cast<ColliderRecord*>(shape->getUserPointer());
  const auto& compound = *static_cast<const btCompoundShape*>(shape);
  if (childIndex < 0 || childIndex >= compound.getNumChildShapes()) {
    if (compound.getNumChildShapes() != 1) return nullptr;
    childIndex = 0;
  }
  return static_cast<ColliderRecord*>(compound.getChildShape(childIndex)->getUserPointer());
}

}  // namespace physics
