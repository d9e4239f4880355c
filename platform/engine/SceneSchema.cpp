/*
 * Builds the JSON Schema of scene files from the registered component types, their fields, events
 * and actions, and the resource sections. The root schema and the parts below it refer to each
 * other by name, while the definitions themselves gather in the shared writer. They must all be
 * written before the root takes them as "$defs". Rules for a single component type hang on
 * conditions that test the "type" or "component" key, so an editor can check a file against
 * exactly what the registry offers.
 */
#include "platform/engine/SceneSchema.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SchemaWriter.h"

namespace engine {

namespace {

using json = nlohmann::json;

// The draft the document follows: an identifier of the standard, never fetched.
constexpr const char* draft = "https://json-schema.org/draft/2020-12/schema";

// "then" of a condition on a key: {"if": {"properties": {key: test}, "required": [key]}, "then": then}.
json when(const std::string& key, json test, json then) {
  // "required" belongs in the condition because "properties" accepts an object that lacks the key.
  // Without it, a component with no "type" would meet every condition and be checked against all
  // types at once.
  return json{{"if", {{"properties", {{key, std::move(test)}}}, {"required", json::array({key})}}},
              {"then", std::move(then)}};
}

json listOf(json items) {
  return json{{"type", "array"}, {"items", std::move(items)}};
}

// Sorting makes the list independent of the order in which the registry gives its types or
// actions.
json sortedNames(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return json(std::move(names));
}

// Several methods write into writer_ as a side effect and return only a reference, so a call such
// as actions() both creates a definition and names it.
class SchemaBuilder {
 public:
  explicit SchemaBuilder(const ComponentRegistry& registry) : registry_(registry), writer_(registry) {}

  json build() {
    // The root refuses unknown keys, so "$schema" has to be listed for a file to be able to name
    // its own schema.
    json properties = {
        {"$schema", {{"type", "string"}, {"description", "the schema an editor checks the file with"}}},
        {"include",
         {{"type", "array"},
          {"items", includePath()},
          {"description", "files of templates and resources, relative to the scenes folder"}}},
        {"templates",
         {{"type", "array"},
          {"items", ref("scene", "object")},
          {"description", "objects kept out of the live scene, copied at run time"}}},
        {"objects",
         {{"type", "array"},
          {"items", ref("scene", "object")},
          {"description", "the live scene (not in included files)"}}},
    };
    for (const ResourceSection& section : registry_.sections()) {
      json entry;
      section.schema(entry, writer_);
      // Keys inside a section are free names, so the entry's schema goes under
      // "additionalProperties". A section must not share a name with the fixed keys above, or it
      // would replace them.
      properties[section.name] = {{"type", "object"},
                                  {"additionalProperties", std::move(entry)},
                                  {"description", "named " + section.name + ", for fields to name"}};
    }
    // The order of these three does not matter, since references are only names, but they must all
    // run before definitions() is read below.
    objectDefinition();
    componentDefinition();
    callDefinition();
    return json{{"$schema", draft},
                {"title", "Scene file"},
                {"description", "A scene of the game, or a file of templates it includes (docs/scenes.md)."},
                {"type", "object"},
                {"properties", std::move(properties)},
                {"additionalProperties", false},
                {"$defs", writer_.definitions()}};
  }

 private:
  static json ref(const std::string& group, const std::string& name) {
    return json{{"$ref", SchemaWriter::reference(group, name)}};
  }

  // A file of the scenes folder: relative, never through "..".
  static json includePath() {
    // The first lookahead refuses a leading slash, the second a ".." that forms a whole path
    // segment. So "ui/common.json" and "a..b" pass, while "/a", ".." and "a/../b" fail; the final
    // part refuses an empty string.
    return json{{"type", "string"}, {"pattern", "^(?!/)(?!(.*/)?\\.\\.(/|$)).+$"}};
  }

  json placement(const char* what) {
    json out;
    // The glm::vec3 kind must be registered, since its pointer is dereferenced here. The
    // description is set afterwards so that it wins over one the kind may write.
    writer_.value(out, *registry_.findKind<glm::vec3>());
    out["description"] = what;
    return out;
  }

  void objectDefinition() {
    json& object = writer_.definition("scene", "object");
    // "children" refers back to this same definition, so nested objects follow the same rules at
    // any depth.
    object = {
        {"type", "object"},
        {"properties",
         {{"name", {{"type", "string"}, {"pattern", "^[^/]+$"}, {"description", "not empty, without '/'"}}},
          {"tag", {{"type", "string"}, {"description", "none (empty) when not given"}}},
          {"active", {{"type", "boolean"}, {"description", "true when not given"}}},
          {"position", placement("local position [x, y, z]")},
          {"rotation", placement("local Euler angles [x, y, z] in degrees")},
          {"scale", placement("local scale [x, y, z]")},
          {"components", listOf(ref("scene", "component"))},
          {"children", listOf(ref("scene", "object"))}}},
        {"required", json::array({"name"})},
        {"additionalProperties", false}};
  }

  void componentDefinition() {
    std::vector<std::string> names;
    json byType = json::array();
    for (const auto& type : registry_.types()) {
      names.push_back(type->name());
      // The reference may be made before componentType() writes its target, because it holds only
      // the name.
      byType.push_back(when("type", {{"const", type->name()}}, ref("components", type->name())));
      componentType(*type);
    }
    json& component = writer_.definition("scene", "component");
    // "fields" and "events" are plain objects here; the rule in "allOf" that matches the type
    // narrows their contents.
    component = {{"type", "object"},
                 {"properties",
                  {{"type", {{"enum", sortedNames(std::move(names))}, {"description", "the component type"}}},
                   {"enabled", {{"type", "boolean"}, {"description", "true when not given"}}},
                   {"fields", {{"type", "object"}}},
                   {"events", {{"type", "object"}}}}},
                 {"required", json::array({"type"})},
                 {"additionalProperties", false},
                 {"allOf", std::move(byType)}};
  }

  // The fields of a type with their kinds, and its events with the calls each may hold.
  void componentType(const ComponentInfo& type) {
    // Starting from an empty object matters for a type without fields: a default json is null,
    // which is not valid under "properties".
    json fields = json::object();
    for (const auto& field : type.fields()) writer_.value(fields[field->name()], field->kind());
    json events = json::object();
    for (const auto& event : type.events()) events[event->name()] = calls(event->valueType());
    json& definition = writer_.definition("components", type.name());
    // The outer level stays open on purpose: "additionalProperties" sees only the properties
    // listed beside it, so closing it here would refuse "type" and "enabled".
    definition = {
        {"properties",
         {{"fields",
           {{"type", "object"}, {"properties", std::move(fields)}, {"additionalProperties", false}}},
          {"events",
           {{"type", "object"}, {"properties", std::move(events)}, {"additionalProperties", false}}}}}};
  }

  static std::string valueName(const ComponentRegistry& registry, const std::type_info* type) {
    return type ? registry.typeName(*type) : "none";
  }

  // The calls of an event that carries a value of `valueType` (or none): an action that takes another
  // value needs a fixed argument, and one whose argument cannot be written cannot be called at all.
  json calls(const std::type_info* valueType) {
    std::string name = valueName(registry_, valueType);
    json out;
    // The rules depend only on the value type and the registry, so events that carry the same type
    // can use one definition under its name.
    writer_.shared(out, "calls", name, [&](json& definition) {
      json rules = json::array();
      for (const auto& type : registry_.types()) {
        std::vector<std::string> needArgument;
        std::vector<std::string> cannotCall;
        for (const auto& action : type->actions()) {
          const std::type_info* takes = action->argumentType();
          // Take an event that carries a float: actions taking a float or nothing need no rule.
          // One taking another type must be given an argument if that type has a field kind, and
          // otherwise cannot be called. For an event without a value, every action that takes one
          // lands in one of the two lists.
          if (!takes || (valueType && *takes == *valueType)) continue;
          (action->argumentKind() ? needArgument : cannotCall).push_back(action->name());
        }
        json component = {{"const", type->name()}};
        if (!needArgument.empty()) {
          // The condition tests the component as well as the action, since two types may have
          // actions of the same name that take different values.
          rules.push_back(
              json{{"if",
                    {{"properties", {{"component", component}, {"action", {{"enum", needArgument}}}}},
                     {"required", json::array({"component", "action"})}}},
                   {"then", {{"required", json::array({"argument"})}}}});
        }
        if (!cannotCall.empty()) {
          // The schema "false" accepts nothing, so such a call is refused with or without an
          // argument.
          rules.push_back(
              json{{"if",
                    {{"properties", {{"component", component}, {"action", {{"enum", cannotCall}}}}},
                     {"required", json::array({"component", "action"})}}},
                   {"then", false}});
        }
      }
      json call = ref("scene", "call");
      // The standard wants "allOf" to be non-empty, so it is added only when there are rules. In
      // this draft it applies together with the "$ref" beside it.
      if (!rules.empty()) call["allOf"] = std::move(rules);
      definition = listOf(std::move(call));
      definition["description"] =
          valueType ? "calls, each passed the " + name + " of the event unless it gives an argument"
                    : std::string("calls of actions");
    });
    return out;
  }

  void callDefinition() {
    std::vector<std::string> names;
    json byType = json::array();
    for (const auto& type : registry_.types()) {
      // A type without actions stays out of the "component" list, so a call cannot name it.
      if (type->actions().empty()) continue;
      names.push_back(type->name());
      byType.push_back(when("component", {{"const", type->name()}}, actions(*type)));
    }
    json path;
    writer_.path(path);
    json& call = writer_.definition("scene", "call");
    // Without "object" or "template", a call goes to the first live component of its type.
    call = {{"type", "object"},
            {"properties",
             {{"object", path},
              {"template", path},
              {"component", {{"enum", sortedNames(std::move(names))}}},
              {"action", {{"type", "string"}}},
              {"argument", {{"description", "a fixed argument for the action"}}}}},
            {"required", json::array({"component", "action"})},
            {"not", {{"required", json::array({"object", "template"})}}},
            {"additionalProperties", false},
            {"allOf", std::move(byType)}};
  }

  // A type's actions and the argument each takes.
  json actions(const ComponentInfo& type) {
    std::vector<std::string> names;
    std::vector<std::string> withoutArgument;
    json rules = json::array();
    for (const auto& action : type.actions()) {
      names.push_back(action->name());
      if (!action->argumentType()) {
        withoutArgument.push_back(action->name());
      } else if (const FieldKind* kind = action->argumentKind()) {
        // The argument's form is checked but not required, because the event's value may take its
        // place; calls() demands it where that value does not fit.
        json argument;
        writer_.value(argument, *kind);
        rules.push_back(when("action", {{"const", action->name()}},
                             {{"properties", {{"argument", std::move(argument)}}}}));
      } else {
        // No field kind can write this argument, so the key is refused, yet an event carrying the
        // right value can still call the action.
        rules.push_back(when("action", {{"const", action->name()}}, {{"properties", {{"argument", false}}}}));
      }
    }
    if (!withoutArgument.empty()) {
      // One rule covers all actions that take nothing, and the schema "false" forbids the key
      // itself.
      rules.push_back(when("action", {{"enum", withoutArgument}}, {{"properties", {{"argument", false}}}}));
    }
    json& definition = writer_.definition("actions", type.name());
    definition = {{"properties", {{"action", {{"enum", sortedNames(std::move(names))}}}}},
                  {"allOf", std::move(rules)}};
    return ref("actions", type.name());
  }

  const ComponentRegistry& registry_;
  SchemaWriter writer_;
};

}  // namespace

json sceneSchema(const ComponentRegistry& registry) {
  return SchemaBuilder(registry).build();
}

std::string sceneSchemaText(const ComponentRegistry& registry) {
  // nlohmann::json keeps object keys sorted, so their order in the text is stable, while the rules
  // in "allOf" follow the registry's order.
  return sceneSchema(registry).dump(2) + "\n";
}

}  // namespace engine
