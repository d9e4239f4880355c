/*
 * Finds the collider record behind a Bullet object, its user index telling which record type the
 * user pointer holds.
 */
#include "platform/physics/BulletRecords.h"

namespace physics {

ColliderRecord* colliderOf(const btCollisionObject* object, int childIndex) {
  if (!object) return nullptr;
  if (object->getUserIndex() == fixedObject || object->getUserIndex() == triggerObject) {
    return static_cast<ColliderRecord*>(object->getUserPointer());
  }
  if (object->getUserIndex() != bodyObject) return nullptr;
  const auto& body = *static_cast<const BodyRecord*>(object->getUserPointer());
  if (!object->getCollisionShape()->isCompound()) return body.lone;
  const int children = static_cast<int>(body.children.size());
  // With one child, an index out of range such as -1 can only mean child 0; with several it is
  // ambiguous, hence nullptr.
  if (childIndex < 0 || childIndex >= children) {
    if (children != 1) return nullptr;
    childIndex = 0;
  }
  return body.children[static_cast<std::size_t>(childIndex)];
}

}  // namespace physics
