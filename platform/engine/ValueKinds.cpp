/*
 * Does the JSON work behind the field kind templates: it reads, writes and describes lists,
 * objects, enumerations and references. The templates hold the typed values and loop over them,
 * while the helpers here touch the JSON and often hand back a reference to the spot where the next
 * nested value is to be written. A reading helper reports bad input through the load context and
 * returns false, which the templates pass straight up. The form an encoder writes, the form a
 * decoder takes and the schema have to agree, so change them together.
 */
#include "platform/engine/ValueKinds.h"

#include <climits>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace engine {

using nlohmann::json;

bool listSize(const json& value, std::size_t& size, LoadContext& context) {
  if (!value.is_array()) return context.fail("expected a list, got " + describeJson(value));
  size = value.size();
  return true;
}

const json& listElement(const json& list, std::size_t index) {
  return list[index];
}

void makeList(json& out) {
  out = json::array();
}

// The returned reference holds only until the next append, which may move the array's storage, so
// fill each element before adding another.
json& appendElement(json& list) {
  list.push_back(nullptr);
  return list.back();
}

// An empty object succeeds without a call, which is how a struct written as {} keeps all its
// defaults.
bool forEachMember(const json& value, LoadContext& context,
                   const std::function<bool(const std::string& key, const json& member)>& member) {
  if (!value.is_object()) return context.fail("expected an object, got " + describeJson(value));
  for (const auto& [key, item] : value.items()) {
    if (!member(key, item)) return false;
  }
  return true;
}

void makeObject(json& out) {
  out = json::object();
}

json& addMember(json& object, const std::string& key) {
  return object[key];
}

void makeNull(json& out) {
  out = nullptr;
}

void makeString(json& out, std::string_view text) {
  out = std::string(text);
}

namespace {

// Walks from the object up to its root and puts each name in front: "Panel" becomes
// "Canvas/Panel".
std::string pathOf(const SceneObject& object) {
  std::string path = object.name();
  for (Transform* t = object.transform().parent(); t; t = t->parent()) path = t->object().name() + "/" + path;
  return path;
}

std::string componentName(const Component& component, const ComponentRegistry& registry) {
  if (dynamic_cast<const Transform*>(&component)) return "Transform";
  const ComponentInfo* info = registry.find(*component.type().info);
  return info ? info->name() : registry.typeName(*component.type().info);
}

}  // namespace

void encodeReference(const Referable* target, const ReferenceQuery& query, const ComponentRegistry& registry,
                     json& out) {
  if (!target) {
    out = nullptr;
    return;
  }
  const auto* component = dynamic_cast<const Component*>(target);
  // A target that is neither a component nor an object makes this cast throw std::bad_cast.
  const SceneObject& object = component ? component->object() : dynamic_cast<const SceneObject&>(*target);
  const char* scope = object.isTemplate() ? "template" : "object";
  // A plain path is enough when the target is the first living component the query accepts. If an
  // object has two fitting components and the second is meant, the path alone would point at the
  // first, so the component is named as well.
  bool firstFit = true;
  if (component && query.accepts) {
    for (const auto& c : object.allComponents()) {
      if (c->isAlive() && query.accepts(*c)) {
        firstFit = c.get() == component;
        break;
      }
    }
  }
  if (firstFit && !object.isTemplate()) {
    out = pathOf(object);
  } else if (firstFit) {
    out = json{{scope, pathOf(object)}};
  } else {
    out = json{{scope, pathOf(object)}, {"component", componentName(*component, registry)}};
  }
}

bool decodeEnum(const json& value, const EnumTable& table, long long& out, LoadContext& context) {
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    for (const auto& [name, number] : table.values) {
      if (name == text) {
        out = number;
        return true;
      }
    }
  } else if (value.is_number_integer() &&
             (!value.is_number_unsigned() || value.get<unsigned long long>() <= LLONG_MAX)) {
    // The range check above comes before this cast: 18446744073709551615 would otherwise turn into
    // -1 and could match an entry with that value.
    long long number = value.is_number_unsigned() ? static_cast<long long>(value.get<unsigned long long>())
                                                  : value.get<long long>();
    for (const auto& entry : table.values) {
      if (entry.second == number) {
        out = number;
        return true;
      }
    }
  }
  std::string names;
  for (const auto& [name, number] : table.values) names += (names.empty() ? "" : ", ") + name;
  return context.fail("expected one of " + names + " (" + table.name + "), got " +
                      (value.is_string() ? "\"" + value.get<std::string>() + "\"" : describeJson(value)));
}

json& listSchema(json& out) {
  out = json{{"type", "array"}, {"items", json::object()}};
  return out["items"];
}

void referenceSchema(json& out, const std::string& targetName, const ReferenceQuery& query,
                     SchemaWriter& writer) {
  writer.shared(out, "references", targetName, [&](json& definition) {
    json path;
    writer.path(path);
    // Copies `path` into both members, so it must be filled before this and may be moved from only
    // afterwards.
    json named = json{{"object", path}, {"template", path}};
    // `accepts` is called only for component references, because referenceQueryFor leaves it empty
    // for objects and calling an empty std::function throws.
    if (!query.wantsObject()) {
      // The component types a reference may name: those that fit the handle.
      const ComponentRegistry& registry = writer.registry();
      json fitting = json::array();
      if (query.accepts(registry.transformPrototype())) fitting.push_back("Transform");
      for (const auto& type : registry.types()) {
        if (query.accepts(type->prototype())) fitting.push_back(type->name());
      }
      named["component"] = json{{"enum", std::move(fitting)}};
    }
    // Exactly one of "object" and "template" must be present; {"object": "Canvas/Panel"} passes,
    // while giving both or neither does not.
    json form = json{{"type", "object"},
                     {"properties", std::move(named)},
                     {"oneOf", json::array({json{{"required", json::array({"object"})}},
                                            json{{"required", json::array({"template"})}}})},
                     {"additionalProperties", false}};
    definition = json{{"anyOf", json::array({json{{"type", "null"}}, std::move(path), std::move(form)})}};
  });
}

// Lists names first, then numbers, since decodeEnum takes either: left = 0 and right = 1 give
// ["left", "right", 0, 1].
void enumSchema(json& out, const EnumTable& table, SchemaWriter& writer) {
  writer.shared(out, "kinds", table.name, [&](json& definition) {
    json values = json::array();
    for (const auto& entry : table.values) values.push_back(entry.first);
    for (const auto& entry : table.values) values.push_back(entry.second);
    definition = json{{"enum", std::move(values)}};
  });
}

json& structSchema(json& out) {
  out = json{{"type", "object"}, {"properties", json::object()}, {"additionalProperties", false}};
  return out["properties"];
}

void resourceSchema(json& out) {
  out = json{{"type", json::array({"string", "null"})}};
}

// If two names share a number, the one earlier in the table is written.
void encodeEnum(long long value, const EnumTable& table, json& out) {
  for (const auto& [name, number] : table.values) {
    if (number == value) {
      out = name;
      return;
    }
  }
  out = value;
}

}  // namespace engine
