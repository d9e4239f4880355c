/*
 * Gathers the shared definitions of one schema and hands out references to them. Control passes
 * back and forth: value() lets a kind write its schema, and the kind may call the writer again for
 * its parts. Definitions live in one JSON object, keyed by group and then by name, which grows as
 * kinds are visited, so it should be read after the last of them.
 */
#include "platform/engine/SchemaWriter.h"

#include <nlohmann/json.hpp>

#include "platform/engine/FieldKind.h"

namespace engine {

namespace {

// A JSON pointer segment ('~' as "~0", '/' as "~1") in a URI fragment: bytes other than letters,
// digits and "-._~$" are percent-encoded, so names such as "kamyonaı" refer rightly.
std::string fragmentSegment(const std::string& name) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : name) {
    // A plain char may be negative for UTF-8 bytes, which would break the shift used as an index
    // below. 'ı' is the bytes C4 B1 and becomes "%C4%B1".
    auto byte = static_cast<unsigned char>(c);
    if (c == '~') {
      out += "~0";
    } else if (c == '/') {
      out += "~1";
    } else if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
               c == '-' || c == '.' || c == '_' || c == '$') {
      out += c;
    } else {
      out += '%';
      out += hex[byte >> 4];
      out += hex[byte & 0xF];
    }
  }
  return out;
}

}  // namespace

SchemaWriter::SchemaWriter(const ComponentRegistry& registry)
    : registry_(registry), definitions_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}

SchemaWriter::~SchemaWriter() = default;

void SchemaWriter::value(nlohmann::json& out, const FieldKind& kind) {
  kind.schema(out, *this);
  // Set after the kind has written, because a kind may assign `out` as a whole, as shared() does,
  // and would wipe an earlier description.
  out["description"] = kind.name();
}

void SchemaWriter::path(nlohmann::json& out) {
  shared(out, "scene", "path", [](nlohmann::json& definition) {
    definition = {{"type", "string"},
                  {"pattern", "^[^/]+(/[^/]+)*$"},
                  {"description", "object names from a root, joined by '/': \"Canvas/Panel\""}};
  });
}

void SchemaWriter::shared(nlohmann::json& out, const std::string& group, const std::string& name,
                          const std::function<void(nlohmann::json& definition)>& define) {
  nlohmann::json& groupDefinitions = (*definitions_)[group];
  if (!groupDefinitions.contains(name)) {
    // Entered before it is written, so a kind that holds itself refers to itself and ends.
    nlohmann::json& made = groupDefinitions[name];
    made = nlohmann::json::object();
    // `define` may add further definitions while `made` is held. JSON objects are node-based maps,
    // so the reference stays valid.
    define(made);
  }
  out = nlohmann::json{{"$ref", reference(group, name)}};
}

nlohmann::json& SchemaWriter::definition(const std::string& group, const std::string& name) {
  nlohmann::json& made = (*definitions_)[group][name];
  // operator[] leaves null under a new key, while an existing definition is returned as it stands.
  if (made.is_null()) made = nlohmann::json::object();
  return made;
}

std::string SchemaWriter::reference(const std::string& group, const std::string& name) {
  return "#/$defs/" + fragmentSegment(group) + "/" + fragmentSegment(name);
}

const nlohmann::json& SchemaWriter::definitions() const {
  return *definitions_;
}

}  // namespace engine
