#pragma once
// Scene objects: a name, a tag, an active flag, a placement (its Transform) and components.
// Objects are created and destroyed through the World, which owns them.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Referable.h"
#include "platform/engine/Transform.h"

namespace engine {

class World;

class SceneObject final : public Referable {
 public:
  SceneObject(World& world, std::string name);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject() override;

  World& world() const { return *world_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool hasTag(std::string_view tag) const { return tag_ == tag; }

  // Own flag, and the effective one: active only while every parent is active too.
  bool ownActive() const { return ownActive_; }
  bool effectiveActive() const { return effectiveActive_; }
  void setActive(bool active);

  // A template is kept outside the live scene: it never runs and is only copied.
  bool isTemplate() const { return template_; }

  Transform& transform() const { return *transform_; }

  // Adds a component; in a running scene it wakes at once (onCreate, onSwitchOn) when the object is active.
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    attach(std::move(component), componentTypeOf<T>());
    return added;
  }

  // The first component of type T (or derived from it) on this object, or nullptr.
  template <class T>
  T* component() const {
    for (const auto& c : components_) {
      if (auto* match = dynamic_cast<T*>(c.get()); match && match->isAlive()) return match;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> components() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (auto* match = dynamic_cast<T*>(c.get()); match && match->isAlive()) found.push_back(match);
    }
    return found;
  }
  // Searches this object, then its children depth first; inactive objects only when asked.
  template <class T>
  T* findInChildren(bool includeInactive = false) const {
    if (!includeInactive && !effectiveActive_) return nullptr;
    if (T* own = component<T>()) return own;
    for (Transform* child : transform_->children()) {
      if (T* found = child->object().template findInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  // Searches this object, then its parents.
  template <class T>
  T* findInParents() const {
    for (Transform* t = transform_; t; t = t->parent()) {
      if (T* found = t->object().template component<T>()) return found;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& allComponents() const { return components_; }
  // A live component of this object overrides onCollisionBegin.
  bool hasCollisionListeners() const { return collisionListeners_ > 0; }
  // A live component of this object overrides onTriggerBegin, onTriggerTouch or onTriggerEnd.
  bool hasTriggerListeners() const { return triggerListeners_ > 0; }

 private:
  friend class World;
  friend class Transform;
  friend class ObjectCopier;

  void attach(std::unique_ptr<Component> component, const ComponentType& type);
  void parentChanged();

  World* world_;
  std::string name_;
  std::string tag_;
  bool ownActive_ = true;
  bool effectiveActive_ = true;
  bool template_ = false;
  bool survivesLoads_ = false;
  int collisionListeners_ = 0;
  int triggerListeners_ = 0;
  std::vector<std::unique_ptr<Component>> components_;
  Transform* transform_ = nullptr;
};

template <class T>
T* Component::component() const {
  return object_->component<T>();
}

}  // namespace engine
