/*
 * Clones an object tree in two passes within a world assembly. The first walks down from the
 * original, building objects and components and recording each original with its copy in a
 * CloneMap. The second runs the fixup over the copied components; it has to wait for the whole
 * map, because a component may refer to something copied later in the walk.
 */
#include "platform/engine/ObjectCopier.h"

#include <memory>

#include <fmt/format.h>

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace engine {

SceneObject& ObjectCopier::copyHierarchy(const SceneObject& original, Transform* parent, CloneMap& map) {
  SceneObject& copy = world_.newObject(original.name_, parent, false);
  copy.tag_ = original.tag_;
  copy.ownActive_ = original.ownActive_;
  // Parents are copied before their children, so the parent's flag is already set here.
  copy.effectiveActive_ = copy.ownActive_ && (!parent || parent->object().effectiveActive_);
  Transform& from = *original.transform_;
  Transform& to = *copy.transform_;
  to.localPosition_ = from.localPosition_;
  to.localRotation_ = from.localRotation_;
  to.localScale_ = from.localScale_;
  copyParts(original, copy, map);
  return copy;
}

void ObjectCopier::copyParts(const SceneObject& original, SceneObject& copy, CloneMap& map) {
  const Transform& from = *original.transform_;
  Transform& to = *copy.transform_;
  map[&original] = &copy;
  map[&from] = &to;
  // Slot 0 is the placement, which the copy already has and which is mapped above.
  for (std::size_t i = 1; i < original.components_.size(); ++i) {
    const Component& component = *original.components_[i];
    if (!component.isAlive()) continue;
    std::unique_ptr<Component> clone = component.type().clone(component);
    if (!clone) {
      world_.log().error(fmt::format("a component of '{}' cannot be copied", original.name_));
      continue;
    }
    // The pointer is taken before the move below, which empties clone.
    map[&component] = clone.get();
    world_.attach(copy, std::move(clone), component.type());
  }
  for (Transform* child : from.children_) {
    if (child->object().isAlive()) copyHierarchy(child->object(), &to, map);
  }
}

void ObjectCopier::fixCopies(const CloneMap& map) {
  if (!fixup_) return;
  for (const auto& [from, to] : map) {
    // The map also holds whole objects, which the cast filters out.
    if (auto* component = dynamic_cast<Component*>(to)) fixup_(*component, map);
  }
}

SceneObject& ObjectCopier::copyOf(const SceneObject& original, Transform* parent) {
  world_.beginAssembly();
  CloneMap map;
  SceneObject& copy = copyHierarchy(original, parent, map);
  fixCopies(map);
  world_.endAssembly();
  return copy;
}

SceneObject& ObjectCopier::copyOf(const SceneObject& original, const glm::vec3& position,
                                  const glm::quat& rotation, Transform* parent) {
  // Held open around the inner copyOf, so the pose is set before the assembly ends.
  world_.beginAssembly();
  SceneObject& copy = copyOf(original, parent);
  copy.transform().setPose(position, rotation);
  world_.endAssembly();
  return copy;
}

void ObjectCopier::copyOnto(const SceneObject& original, SceneObject& target) {
  world_.beginAssembly();
  CloneMap map;
  copyParts(original, target, map);
  fixCopies(map);
  world_.endAssembly();
}

}  // namespace engine
