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

json& appendElement(json& list) {
  list.push_back(nullptr);
  return list.back();
}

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

void encodeReference(const Entity* target, const ReferenceQuery& query, const ComponentRegistry& registry,
                     json& out) {
  if (!target) {
    out = nullptr;
    return;
  }
  const auto* component = dynamic_cast<const Component*>(target);
  const SceneObject& object = component ? component->object() : dynamic_cast<const SceneObject&>(*target);
  const char* scope = object.isTemplate() ? "template" : "object";
  bool firstFit = true;
  if (component && query.accepts) {
    for (const auto& c : object.components()) {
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
