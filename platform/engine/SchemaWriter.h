#pragma once
// What a field kind uses to describe the values it reads as a JSON Schema (draft 2020-12), so that an
// editor checks and completes scene files (SceneSchema.h writes the whole document). Kinds that many
// fields share, such as enumerations and structs, are written once under "$defs" and referred to.

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class ComponentRegistry;
class FieldKind;

class SchemaWriter {
 public:
  explicit SchemaWriter(const ComponentRegistry& registry);
  SchemaWriter(const SchemaWriter&) = delete;
  SchemaWriter& operator=(const SchemaWriter&) = delete;
  ~SchemaWriter();

  const ComponentRegistry& registry() const { return registry_; }

  // The schema of a value of `kind`, described by the kind's name ("float", "reference to Toggle").
  void value(nlohmann::json& out, const FieldKind& kind);
  // A path of object names from a root ("Canvas/Panel"), as references and calls write them.
  void path(nlohmann::json& out);
  // Makes `out` a reference to the definition `name` of `group` ("#/$defs/kinds/ScreenRect"); the
  // first time, `define` writes the definition.
  void shared(nlohmann::json& out, const std::string& group, const std::string& name,
              const std::function<void(nlohmann::json& definition)>& define);
  // The definition `name` of `group`, made empty when it is new.
  nlohmann::json& definition(const std::string& group, const std::string& name);
  // A "$ref" to the definition `name` of `group`, escaped for a JSON pointer in a URI fragment.
  static std::string reference(const std::string& group, const std::string& name);
  // Everything defined so far, as a schema's "$defs".
  const nlohmann::json& definitions() const;

 private:
  const ComponentRegistry& registry_;
  std::unique_ptr<nlohmann::json> definitions_;
};

}  // namespace engine
