/*
 * Passes activation and component attachment on to the world the object was built with.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
  world_->setActive(*this, active);
}

void GameObject::attach(std::unique_ptr<Component> component, const ComponentType& type) {
  world_->attach(*this, std::move(component), type);
}

// Resubmits the object's own flag unchanged, so the world handles it again under the new parent.
void GameObject::parentChanged() {
  world_->setActive(*this, activeSelf_);
}

}  // namespace engine
