/*
 * Turns JSON references into pointers to live objects and components of the running world. A
 * reference's shape is checked first, then its path is looked up from the roots, and last the
 * query decides between the object itself and its first fitting component. A failure is reported
 * through fail() and leaves the target null.
 */
#include "platform/engine/LiveContext.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"

namespace engine {

using nlohmann::json;

namespace {

// A live object by its path from a root, active or not.
SceneObject* findLive(World& world, std::string_view path) {
  std::size_t slash = path.find('/');
  // "Canvas/Panel" gives "Canvas" here and leaves "Panel" for the search below; with no slash, the
  // whole path is the root's name.
  std::string_view first = path.substr(0, slash);
  for (const auto& object : world.objects()) {
    if (!object->isAlive() || object->transform().parent() || object->name() != first) continue;
    if (slash == std::string_view::npos) return object.get();
    // Roots may share a name: one lacking the rest of the path doesn't end the search.
    if (Transform* found = object->transform().find(path.substr(slash + 1))) return &found->object();
  }
  return nullptr;
}

}  // namespace

bool LiveContext::resolve(const json& value, const ReferenceQuery& query, Referable*& target) {
  target = nullptr;
  // Null is a valid empty reference, so it succeeds with no target.
  if (value.is_null()) return true;
  const json* path = &value;
  const json* componentName = nullptr;
  if (value.is_object()) {
    path = nullptr;
    for (const auto& [key, member] : value.items()) {
      if (key == "object") {
        path = &member;
      } else if (key == "component") {
        componentName = &member;
      } else {
        return fail("unknown key '" + key + "' in a reference (object, component)");
      }
    }
    if (!path) return fail("a reference names an \"object\"");
  }
  if (!path->is_string()) {
    return fail("expected a reference (a path such as \"Canvas/Panel\"), got " + describeJson(*path));
  }
  SceneObject* object = findLive(world_, path->get_ref<const std::string&>());
  if (!object) return fail("no object '" + path->get<std::string>() + "' in the scene");
  if (query.wantsObject()) {
    if (componentName) return fail("a reference to an object names no component");
    target = object;
    return true;
  }
  const ComponentInfo* type = nullptr;
  bool isTransform = false;
  if (componentName) {
    if (!componentName->is_string()) return fail("expected a component type's name");
    // Transform skips the registry and is matched below by identity with the object's own
    // transform.
    isTransform = componentName->get_ref<const std::string&>() == "Transform";
    type = isTransform ? nullptr : registry().find(componentName->get_ref<const std::string&>());
    if (!type && !isTransform)
      return fail("unknown component type '" + componentName->get<std::string>() + "'");
  }
  for (const auto& c : object->allComponents()) {
    if (!c->isAlive() || !query.accepts(*c)) continue;
    // A named component must also pass the query; of several that fit, the first in the object's
    // list wins.
    if (componentName && !(isTransform ? c.get() == &object->transform() : type->describes(*c))) continue;
    target = c.get();
    return true;
  }
  return fail("'" + path->get<std::string>() + "' has no " +
              (componentName ? componentName->get<std::string>() : registry().typeName(*query.type)));
}

bool LiveContext::resource(std::string_view section, const json& value, std::shared_ptr<void>& resource) {
  // Cleared first, so a refused name leaves no earlier resource behind.
  resource.reset();
  if (value.is_null()) return true;
  return fail("entries of \"" + std::string(section) + "\" are named only in scene files");
}

}  // namespace engine
