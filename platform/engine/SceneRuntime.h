#pragma once
// The registry's part in a running world. Copies of objects (templates above all) get their
// references remapped: a reference into the copied hierarchy points at the copy, one outside stays.
// Controls bound by a scene file get their bindings again in every copy, with targets inside the copy
// remapped the same way (a control's copy keeps no listeners of its own). The console finds the
// registry here too: world.of<SceneRuntime>().registry().

#include <memory>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/engine/Backend.h"
#include "platform/engine/ComponentInfo.h"
#include "platform/engine/World.h"

namespace engine {

class ComponentRegistry;

// One action that a control's event calls: with the event's value, a fixed argument, or nothing.
struct BoundAction {
  Handle<Component> target;
  const ComponentInfo* firstOfType = nullptr;  // instead of a target: the first live one when called
  const ActionInfo* action = nullptr;
  BoundCall withArgument;  // set for a fixed argument
  bool passesValue = false;
};

class SceneRuntime final : public Backend {
 public:
  // Installs the world's clone fixup; the registry must outlive the world.
  SceneRuntime(World& world, const ComponentRegistry& registry);

  const ComponentRegistry& registry() const { return registry_; }
  // Connects an event of `control` to actions, in order: at once unless the control belongs to a
  // template, and in every copy of the control. Targets that are gone by then are skipped.
  void bind(Component& control, const EventInfo& event, std::vector<BoundAction> calls);
  // True when the event `event` of `control` is bound to the action `action` of a component of type
  // `target` (so the front-end can find the control that does a job, such as a level's pause button).
  bool calls(const Component& control, std::string_view event, const std::type_info& target,
             std::string_view action) const;
  // Remaps the references of a copied component and binds the copy like its original.
  void remap(Component& copy, const CloneMap& copies);
  // Forgets the bindings of controls that are gone.
  void sceneUnloaded(World&) override;

 private:
  struct Binding {
    Handle<Component> control;
    const EventInfo* event = nullptr;
    std::shared_ptr<const std::vector<BoundAction>> calls;
  };
  void subscribe(Component& control, const Binding& binding);

  World& world_;
  const ComponentRegistry& registry_;
  std::unordered_multimap<const Referable*, Binding> bindings_;
};

// The world's SceneRuntime, installed on first use; throws std::logic_error when the world already
// uses another registry.
SceneRuntime& useRegistry(World& world, const ComponentRegistry& registry);

}  // namespace engine
