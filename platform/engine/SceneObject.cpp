/*
 * Hands activation and component attachment over to the World.
 */
#include "platform/engine/SceneObject.h"

#include "platform/engine/World.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::setActive(bool active) {
  world_->setActive(*this, active);
}

void SceneObject::attach(std::unique_ptr<Component> component, const ComponentType& type) {
  world_->attach(*this, std::move(component), type);
}

void SceneObject::parentChanged() {
  // The own flag is unchanged; it is passed again because the effective flag also depends on the
  // new parents.
  world_->setActive(*this, ownActive_);
}

}  // namespace engine
