// Building a checked ScenePlan into the world: resources, objects, components, field values, then
// the control bindings. Everything was checked before the old scene went away, so nothing here fails
// on account of the file.

#include <stdexcept>

#include "platform/engine/SceneRuntime.h"
#include "platform/engine/detail/PlanContext.h"
#include "platform/engine/detail/ScenePlan.h"

namespace engine {

namespace {

// Reached only when a value that passed the check is refused now, which means the check and the
// build disagree; it is therefore a logic error and not a message about the file.
[[noreturn]] void broken(const PlanContext& context) {
  throw std::logic_error("a checked value did not build: " + context.error());
}

// Gives the first live component of the type, so with two of the same type on one object a call
// goes to the earlier one.
Component* builtComponent(SceneObject& object, const ComponentInfo& type) {
  for (const auto& c : object.allComponents()) {
    if (c->isAlive() && type.describes(*c)) return c.get();
  }
  return nullptr;
}

}  // namespace

void buildPlannedScene(const ScenePlan& plan, World& world) {
  SceneRuntime& runtime = useRegistry(world, *plan.registry);
  std::vector<SceneObject*> objects;
  std::vector<std::shared_ptr<void>> resources(plan.resources.size());
  objects.reserve(plan.objects.size());
  PlanContext context(plan, objects, resources);

  // Resources come before objects, and resources[i] matches plan.resources[i], the position that
  // the plan's index records.
  for (std::size_t i = 0; i < plan.resources.size(); ++i) {
    const PlannedResource& r = plan.resources[i];
    if (!r.section->make(r.name, *r.entry, resources[i], context)) broken(context);
  }

  // The components built for object i start at components[firstComponent[i]].
  std::vector<Component*> components;
  std::vector<std::size_t> firstComponent;
  firstComponent.reserve(plan.objects.size());
  for (std::size_t i = 0; i < plan.objects.size(); ++i) {
    const PlannedObject& planned = plan.objects[i];
    // A parent stands before its children in the plan, so its object has already been built.
    SceneObject* parent = planned.parent < 0 ? nullptr : objects[static_cast<std::size_t>(planned.parent)];
    // Only the root of a template is created as one; its descendants are created as ordinary
    // children beneath it.
    SceneObject& object = planned.inTemplate && !parent
                              ? world.createTemplate(planned.name)
                              : world.createObject(planned.name, parent ? &parent->transform() : nullptr);
    objects.push_back(&object);
    object.setTag(planned.tag);
    Transform& placement = object.transform();
    placement.setLocalPosition(planned.position);
    placement.setLocalAngles(planned.rotation);
    placement.setLocalScale(planned.scale);
    if (!planned.active) object.setActive(false);
    // With 2, 0 and 3 components on three objects the starts are 0, 2 and 2, so component 1 of the
    // third object is components[3].
    firstComponent.push_back(components.size());
    for (const PlannedComponent& c : planned.components) {
      Component& added = c.type->addTo(object);
      if (!c.enabled) added.setEnabled(false);
      components.push_back(&added);
    }
  }

  // Fields wait until every object and component exists, since a reference may name an object
  // further down the plan.
  for (std::size_t i = 0; i < plan.objects.size(); ++i) {
    const PlannedObject& planned = plan.objects[i];
    for (std::size_t c = 0; c < planned.components.size(); ++c) {
      for (const auto& [field, value] : planned.components[c].fields) {
        if (!field->write(*components[firstComponent[i] + c], value.toJson(), context)) broken(context);
      }
    }
  }

  for (const PlannedBinding& binding : plan.bindings) {
    std::vector<BoundAction> calls;
    for (const PlannedCall& call : binding.calls) {
      BoundAction bound;
      // A negative index means the call named no object, so only the type is stored and no target
      // is fixed here.
      if (call.object < 0) {
        bound.firstOfType = call.type;
      } else {
        bound.target =
            Handle<Component>(builtComponent(*objects[static_cast<std::size_t>(call.object)], *call.type));
      }
      bound.action = call.action;
      bound.passesValue = call.passesValue;
      // The check bound this argument only into a scratch value; this time it is bound against the
      // built objects.
      if (call.argument && !call.action->bind(*call.argument, context, bound.withArgument)) broken(context);
      calls.push_back(std::move(bound));
    }
    Component& control =
        *components[firstComponent[static_cast<std::size_t>(binding.object)] + binding.component];
    runtime.bind(control, *binding.event, std::move(calls));
  }
}

}  // namespace engine
