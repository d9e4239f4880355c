#pragma once
// Field kinds: how values of one C++ type are read from a scene file (JSON), written back (for the
// console and round trips), described as a JSON Schema (for editors of scene files), and pointed into
// a copy when a template is copied. The registry knows a kind per type; libraries add their own (the
// render library adds materials).

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/LoadContext.h"
#include "platform/engine/Referable.h"

namespace engine {

class SchemaWriter;

class FieldKind {
 public:
  FieldKind() = default;
  FieldKind(const FieldKind&) = delete;
  FieldKind& operator=(const FieldKind&) = delete;
  virtual ~FieldKind() = default;
  // The kind's name in messages: "float", "vec3", "list of int", "reference to GameManager".
  virtual std::string name() const = 0;
  // True when values refer to objects or components, so copies of templates must remap them.
  virtual bool holdsReferences() const { return false; }
  // Writes into `out` the JSON Schema of the values decode accepts (as near as a schema can say it).
  virtual void schema(nlohmann::json& out, SchemaWriter& writer) const = 0;
};

template <class V>
class ValueKind : public FieldKind {
 public:
  // Reads `value` into `out`; when it does not fit, says why through context.fail and returns false.
  virtual bool decode(const nlohmann::json& value, V& out, LoadContext& context) const = 0;
  // Writes `value` as a file would hold it.
  virtual void encode(const V& value, nlohmann::json& out) const = 0;
  // Points references whose target was copied along at the copy (see World::copyOf).
  virtual void remap(V& /*value*/, const CloneMap& /*copies*/) const {}
};

}  // namespace engine
