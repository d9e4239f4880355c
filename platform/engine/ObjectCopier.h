#pragma once
// Copies of objects (a template, most often) into the live scene: each component cloned, each child
// copied, and then the references inside the copy pointed at the copy's own objects and components.
// A copy wakes only once it is whole, so its components' creation steps see it complete.

#include <functional>
#include <utility>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Referable.h"

namespace engine {

class Component;
class SceneObject;
class Transform;
class World;

class ObjectCopier {
 public:
  using Fixup = std::function<void(Component& copy, const CloneMap& map)>;

  explicit ObjectCopier(World& world) : world_(world) {}
  ObjectCopier(const ObjectCopier&) = delete;
  ObjectCopier& operator=(const ObjectCopier&) = delete;

  // A copy of `original` and its children keeping the original's local placement.
  SceneObject& copyOf(const SceneObject& original, Transform* parent);
  // The same, placed at a world position and rotation.
  SceneObject& copyOf(const SceneObject& original, const glm::vec3& position, const glm::quat& rotation,
                      Transform* parent);
  // The components (but the placement) and the children of `original`, added to `target`.
  void copyOnto(const SceneObject& original, SceneObject& target);
  // What points a copied component's references into the copy (the registry knows the fields).
  void setFixup(Fixup fixup) { fixup_ = std::move(fixup); }

 private:
  SceneObject& copyHierarchy(const SceneObject& original, Transform* parent, CloneMap& map);
  void copyParts(const SceneObject& original, SceneObject& copy, CloneMap& map);
  void fixCopies(const CloneMap& map);

  World& world_;
  Fixup fixup_;
};

}  // namespace engine
