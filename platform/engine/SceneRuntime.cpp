/*
 * Connects events of controls to actions of components and keeps those connections right when
 * objects are copied. A binding is stored under its control's address and subscribed as a closure
 * that shares the call list. Copying reaches remap() through the world's clone fixup, which
 * redirects references and gives the copy bindings of its own. The stored table serves the copies
 * and the lookup in calls(), while a firing event runs from its closure alone.
 */
#include "platform/engine/SceneRuntime.h"

#include <stdexcept>

#include "platform/engine/ComponentRegistry.h"

namespace engine {

namespace {

// The first live component that `type` describes, in the order the scene made them.
Component* firstLive(const World& world, const ComponentInfo& type) {
  for (const auto& object : world.objects()) {
    if (!object->isAlive() || !object->effectiveActive()) continue;
    for (const auto& c : object->allComponents()) {
      if (c->isLive() && type.describes(*c)) return c.get();
    }
  }
  return nullptr;
}

}  // namespace

SceneRuntime::SceneRuntime(World& world, const ComponentRegistry& registry)
    : world_(world), registry_(registry) {
  // The fixup captures this object, so it must stay at its address while the world can still copy
  // anything.
  world.setCloneFixup([this](Component& copy, const CloneMap& copies) { remap(copy, copies); });
}

void SceneRuntime::bind(Component& control, const EventInfo& event, std::vector<BoundAction> calls) {
  Binding binding{Handle<Component>(control), &event,
                  std::make_shared<const std::vector<BoundAction>>(std::move(calls))};
  // A template's binding is only stored; remap() finds it there and subscribes each copy.
  if (!control.object().isTemplate()) subscribe(control, binding);
  bindings_.emplace(&control, std::move(binding));
}

bool SceneRuntime::calls(const Component& control, std::string_view event, const std::type_info& target,
                         std::string_view action) const {
  auto [begin, end] = bindings_.equal_range(&control);
  for (auto it = begin; it != end; ++it) {
    // The key is a bare address, which a newer object may reuse, so the handle must still lead to
    // this control.
    if (it->second.control.get() != &control || it->second.event->name() != event) continue;
    for (const BoundAction& call : *it->second.calls) {
      const Component* bound = call.target.get();
      const std::type_info* type = call.firstOfType ? &call.firstOfType->type()
                                   : bound          ? bound->type().info
                                                    : nullptr;
      if (type && *type == target && call.action && call.action->name() == action) return true;
    }
  }
  return false;
}

void SceneRuntime::subscribe(Component& control, const Binding& binding) {
  // The closure owns a share of the call list and not a reference to the Binding, which is moved
  // into the table afterwards and may be erased.
  binding.event->subscribe(control, [this, calls = binding.calls](const void* value) {
    for (const BoundAction& call : *calls) {
      // A target destroyed since the load is skipped, like any other empty reference.
      Component* target = call.firstOfType ? firstLive(world_, *call.firstOfType) : call.target.get();
      if (!target) continue;
      if (call.withArgument) {
        call.withArgument(*target);
      } else {
        call.action->invoke(*target, call.passesValue ? value : nullptr);
      }
    }
  });
}

void SceneRuntime::remap(Component& copy, const CloneMap& copies) {
  const ComponentInfo* info = registry_.find(*copy.type().info);
  if (!info) return;
  if (info->holdsReferences()) {
    for (const auto& field : info->fields()) {
      if (field->kind().holdsReferences()) field->remap(copy, copies);
    }
  }
  if (info->events().empty() || bindings_.empty()) return;
  const Referable* original = nullptr;
  for (const auto& [from, to] : copies) {
    if (to == &copy) original = from;
  }
  // New bindings are collected first because emplace may rehash the table and invalidate the
  // iterators of this loop.
  std::vector<Binding> copied;
  auto [first, last] = bindings_.equal_range(original);
  for (auto it = first; it != last; ++it) {
    const Binding& binding = it->second;
    if (binding.control.get() != original) continue;  // a stale entry of an entity long gone
    // The original's closure still uses its list, so the copy gets a separate one to redirect.
    auto calls = std::make_shared<std::vector<BoundAction>>(*binding.calls);
    for (BoundAction& call : *calls) {
      if (auto target = copies.find(call.target.get()); target != copies.end()) {
        call.target = Handle<Component>(dynamic_cast<Component*>(target->second));
      }
    }
    copied.push_back(Binding{Handle<Component>(copy), binding.event, std::move(calls)});
  }
  for (Binding& binding : copied) {
    subscribe(copy, binding);
    bindings_.emplace(&copy, std::move(binding));
  }
}

void SceneRuntime::sceneUnloaded(World&) {
  // Bindings whose control outlived the unload stay, so later copies of it can still be bound.
  std::erase_if(bindings_, [](const auto& entry) { return !entry.second.control; });
}

SceneRuntime& useRegistry(World& world, const ComponentRegistry& registry) {
  if (SceneRuntime* installed = world.tryOf<SceneRuntime>()) {
    // Registries are compared by address: a second one with equal contents is refused too.
    if (&installed->registry() != &registry)
      throw std::logic_error("the world already uses another registry");
    return *installed;
  }
  return world.install(std::make_unique<SceneRuntime>(world, registry));
}

}  // namespace engine
