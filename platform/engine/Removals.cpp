/*
 * Takes objects and components out of a world, either at once or from two queues that runDue
 * empties. The queues hold handles rather than pointers, so a target destroyed in the meantime
 * reads empty and is skipped. Both routes meet in destroyNow, which picks the object or the
 * component path. Either path only marks things dead and asks the world to compact.
 */
#include "platform/engine/Removals.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/Guarded.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace engine {

namespace {

void collectHierarchy(SceneObject& object, std::vector<SceneObject*>& out) {
  out.push_back(&object);
  for (Transform* child : object.transform().children()) collectHierarchy(child->object(), out);
}

}  // namespace

void Removals::destroyLater(Referable& target, float delaySeconds) {
  if (!target.isAlive()) return;
  if (delaySeconds <= 0.0f) {
    asked_.emplace_back(&target);
    return;
  }
  // A repeated request keeps the earlier time: asked at 10 s with a delay of 5 it is due at 15,
  // and asked again at 11 s with a delay of 2 it moves to 13.
  double due = world_.time().time + delaySeconds;
  for (Delayed& delayed : delayed_) {
    if (delayed.target.get() == &target) {
      delayed.due = std::min(delayed.due, due);
      return;
    }
  }
  delayed_.push_back(Delayed{Handle<Referable>(&target), due});
}

void Removals::destroyNow(Referable& target) {
  if (!target.isAlive()) return;
  if (auto* object = dynamic_cast<SceneObject*>(&target)) {
    destroyObject(*object);
  } else if (auto* component = dynamic_cast<Component*>(&target)) {
    destroyComponent(*component);
  }
}

void Removals::destroyObject(SceneObject& object) {
  if (!object.isAlive()) return;
  std::vector<SceneObject*> hierarchy;
  collectHierarchy(object, hierarchy);
  for (SceneObject* o : hierarchy) {
    // Disabling covers the whole hierarchy before the first onRemove runs, so no callback meets a
    // sibling or child that is still switched on.
    const auto& components = o->allComponents();
    for (std::size_t i = 0; i < components.size(); ++i) world_.disable(*components[i]);
  }
  for (SceneObject* o : hierarchy) {
    const auto& components = o->allComponents();
    for (std::size_t i = 0; i < components.size(); ++i) {
      Component& c = *components[i];
      // An earlier callback may already have destroyed this component, hence the isAlive test; a
      // component that was never created hears nothing.
      if (c.created_ && c.isAlive() && c.type().has(Callback::onRemove)) {
        guarded(world_.log(), c, Callback::onRemove, [](Component& target) { target.onRemove(); });
      }
    }
  }
  for (SceneObject* o : hierarchy) {
    for (const auto& c : o->allComponents()) {
      world_.routines_.stopOwnedBy(*c);
      c->live_ = false;
      c->markDestroyed();
    }
    o->markDestroyed();
  }
  Transform& placement = object.transform();
  // Only the top of the hierarchy is unlinked; links between the destroyed objects stay as they
  // are.
  if (Transform* parent = placement.parent_) std::erase(parent->children_, &placement);
  placement.parent_ = nullptr;
  world_.needsCompaction_ = true;
}

void Removals::destroyComponent(Component& component) {
  // True only when the component is its object's own Transform.
  if (&component.transform() == &component) {
    world_.log().error(
        fmt::format("the placement of '{}' cannot be removed; destroy the object instead", component.name()));
    return;
  }
  world_.disable(component);
  if (component.created_ && component.type().has(Callback::onRemove)) {
    guarded(world_.log(), component, Callback::onRemove, [](Component& c) { c.onRemove(); });
  }
  world_.routines_.stopOwnedBy(component);
  component.live_ = false;
  component.markDestroyed();
  world_.needsCompaction_ = true;
}

void Removals::runDue() {
  std::vector<Handle<Referable>> due;
  const double now = world_.time().time;
  // Due targets are gathered first and destroyed afterwards, because a callback may call
  // destroyLater and change delayed_ during the walk.
  std::erase_if(delayed_, [&](Delayed& delayed) {
    if (!delayed.target) return true;
    if (now < delayed.due) return false;
    due.push_back(delayed.target);
    return true;
  });
  for (const Handle<Referable>& target : due) {
    if (Referable* e = target.get()) destroyNow(*e);
  }
  // Destroy callbacks may ask for more destroys; they happen in this frame too.
  for (int round = 0; round < 16 && !asked_.empty(); ++round) {
    // The list is moved out so that callbacks can fill asked_ again; whatever remains after 16
    // rounds waits for the next call.
    std::vector<Handle<Referable>> asked = std::move(asked_);
    asked_.clear();
    for (const Handle<Referable>& target : asked) {
      if (Referable* e = target.get()) destroyNow(*e);
    }
  }
}

}  // namespace engine
