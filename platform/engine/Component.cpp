/*
 * Forwards a component's calls to its object and that object's world, so the component must be
 * attached first: object_ starts null and is not checked here.
 */
#include "platform/engine/Component.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace engine {

Transform& Component::transform() const {
  return object_->transform();
}
World& Component::world() const {
  return object_->world();
}
const std::string& Component::name() const {
  return object_->name();
}

void Component::setEnabled(bool enabled) {
  object_->world().setEnabled(*this, enabled);
}

RoutineHandle Component::startRoutine(Routine routine) {
  // The routine is started with this component as owner, which stopAllRoutines() later goes by.
  return object_->world().routines_.start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle handle) {
  object_->world().routines_.stop(handle);
}

void Component::stopAllRoutines() {
  object_->world().routines_.stopOwnedBy(*this);
}

}  // namespace engine
