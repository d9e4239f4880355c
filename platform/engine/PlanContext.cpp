/*
 * Turns reference and resource values of a scene file into pointers, judging them against the plan
 * of that file. For a reference, name() finds the planned object, namedType() reads a component
 * name if there is one, and resolve() tests the planned components through their prototypes. The
 * real component is looked up only once objects are built, so checking and building apply the same
 * tests and give the same errors.
 */
#include "platform/engine/detail/PlanContext.h"

namespace engine {

using nlohmann::json;

// target.component points into value, so the target is usable only while that JSON lives.
bool PlanContext::name(const json& value, NamedTarget& target) {
  target = NamedTarget{};
  if (value.is_null()) return true;
  const json* path = &value;
  if (value.is_object()) {
    path = nullptr;
    for (const auto& [key, member] : value.items()) {
      if (key == "object" || key == "template") {
        // path doubles as the mark that one of the two keys was already seen.
        if (path) return fail("a reference names either \"object\" or \"template\", not both");
        path = &member;
        target.inTemplate = key == "template";
      } else if (key == "component") {
        target.component = &member;
      } else {
        return fail("unknown key '" + key + "' in a reference (object, template, component)");
      }
    }
    if (!path) return fail("a reference names an \"object\" or a \"template\"");
  } else if (!value.is_string()) {
    return fail("expected a reference (a path such as \"Canvas/Panel\", or an object), got " +
                describeJson(value));
  }
  if (!path->is_string()) return fail("expected a path such as \"Canvas/Panel\", got " + describeJson(*path));
  const auto& text = path->get_ref<const std::string&>();
  const auto& paths = target.inTemplate ? plan_.templatePaths : plan_.livePaths;
  auto found = paths.find(text);
  if (found == paths.end()) {
    return fail(std::string(target.inTemplate ? "no template object '" : "no object '") + text +
                (target.inTemplate ? "'" : "' in the scene"));
  }
  // A negative index marks a path shared by several objects, which cannot pick one of them.
  if (found->second < 0) return fail("'" + text + "' names more than one object");
  target.object = found->second;
  return true;
}

// "Transform" is matched before the registry lookup and reported through isTransform with type
// left null, so callers must test the flag before using type.
bool PlanContext::namedType(const json& component, const ComponentInfo*& type, bool& isTransform) {
  type = nullptr;
  isTransform = false;
  if (!component.is_string()) return fail("expected a component type's name, got " + describeJson(component));
  const auto& typeName = component.get_ref<const std::string&>();
  if (typeName == "Transform") {
    isTransform = true;
    return true;
  }
  type = registry().find(typeName);
  if (!type) return fail("unknown component type '" + typeName + "'");
  return true;
}

bool PlanContext::resolve(const json& value, const ReferenceQuery& query, Referable*& target) {
  target = nullptr;
  NamedTarget named;
  if (!name(value, named)) return false;
  // Null names no object: it succeeds with an empty target.
  if (named.object < 0) return true;
  const PlannedObject& object = plan_.objects[static_cast<std::size_t>(named.object)];
  SceneObject* built = checking() ? nullptr : (*objects_)[static_cast<std::size_t>(named.object)];
  auto wanted = [&] { return registry().typeName(*query.type); };
  if (query.wantsObject()) {
    if (named.component) return fail("a reference to an object names no component");
    target = built;
    return true;
  }
  const ComponentInfo* type = nullptr;
  bool isTransform = false;
  if (named.component && !namedType(*named.component, type, isTransform)) return false;
  if (named.component) {
    const Component& prototype = isTransform ? registry().transformPrototype() : type->prototype();
    // Testing the prototype first gives a type that cannot fit the handle its own message,
    // whatever the object holds.
    if (!query.accepts(prototype)) {
      return fail((isTransform ? std::string("Transform") : type->name()) + " is not a " + wanted());
    }
  }
  // The placement comes first on every object, as in the built object's component list.
  const Component& placement = registry().transformPrototype();
  // Without a component name the first planned one that fits is enough; with one, the type must
  // match too.
  bool found = (!named.component || isTransform) && accepts(query, typeid(placement), placement);
  for (std::size_t i = 0; !found && i < object.components.size(); ++i) {
    const ComponentInfo* planned = object.components[i].type;
    found = (!named.component || planned == type) && accepts(query, planned->type(), planned->prototype());
  }
  if (!found) {
    return fail("'" + object.path + "' has no " +
                (named.component ? (isTransform ? std::string("Transform") : type->name()) : wanted()));
  }
  if (built) {
    for (const auto& c : built->allComponents()) {
      if (!c->isAlive() || !accepts(query, *c->type().info, *c)) continue;
      // type is null for a Transform, so the placement is recognised by its address.
      if (named.component && !(isTransform ? c.get() == &built->transform() : type->describes(*c))) continue;
      target = c.get();
      break;
    }
  }
  return true;
}

// Remembers answers by test function and type, so a known pair skips the cast. This holds only
// while the answer depends on the sample's type alone.
bool PlanContext::accepts(const ReferenceQuery& query, const std::type_info& type, const Component& sample) {
  for (const Acceptance& known : acceptances_) {
    if (known.test == query.accepts && known.type == &type) return known.accepted;
  }
  const bool accepted = query.accepts(sample);
  acceptances_.push_back(Acceptance{query.accepts, &type, accepted});
  return accepted;
}

bool PlanContext::resource(std::string_view section, const json& value, std::shared_ptr<void>& resource) {
  resource.reset();
  if (value.is_null()) return true;
  if (!value.is_string()) {
    return fail("expected the name of an entry of \"" + std::string(section) + "\", got " +
                describeJson(value));
  }
  const auto& name = value.get_ref<const std::string&>();
  // The null character keeps section and name apart: without it "ab" + "c" and "a" + "bc" would
  // give the same key.
  auto found = plan_.resourceIndex.find(std::string(section) + '\0' + name);
  if (found == plan_.resourceIndex.end()) {
    return fail("no entry '" + name + "' in the file's \"" + std::string(section) + "\"");
  }
  // The name has been checked by now even when there are no resources yet; the result then stays
  // empty.
  if (resources_) resource = (*resources_)[found->second];
  return true;
}

}  // namespace engine
