/*
 * Builds the Markdown reference of component types as one string. componentsDocText sorts the
 * registry's types into groups by source folder, writes an index of the groups, then has writeType
 * add a section for each type. Defaults are not declared anywhere: they are read from each type's
 * prototype through its fields and printed by writeValue. Group order comes from the map's key and
 * type order from a sort by name, so the order of registration does not show in the text.
 */
#include "platform/engine/ComponentsDoc.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string_view>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace engine {

namespace {

constexpr std::string_view platformFolder = "platform/";

// Markdown code, safe inside a table cell.
std::string code(std::string_view text) {
  std::string out = "`";
  for (char c : text) {
    // A bare bar would end the table cell, even within backquotes, so "a|b" is written as a\|b.
    if (c == '|') out += '\\';
    out += c;
  }
  return out + "`";
}

// Names in the order a reader looks them up: letters' case aside.
bool readingOrder(const ComponentInfo* a, const ComponentInfo* b) {
  auto folded = [](const std::string& name) {
    std::string out = name;
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char outside ASCII can have.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
  };
  // The exact name breaks ties between names that differ only in case, so their order is fixed as
  // well.
  return std::tuple(folded(a->name()), a->name()) < std::tuple(folded(b->name()), b->name());
}

// A value as a scene file writes it, on one line: whole numbers without decimals, a space after
// each comma and colon.
void writeValue(std::string& out, const nlohmann::json& value) {
  const char* separator = "";
  if (value.is_array()) {
    out += '[';
    for (const nlohmann::json& element : value) {
      out += separator;
      writeValue(out, element);
      separator = ", ";
    }
    out += ']';
  } else if (value.is_object()) {
    out += '{';
    for (const auto& [key, member] : value.items()) {
      // Dumping the key as JSON adds its quotes and escapes.
      out += separator + nlohmann::json(key).dump() + ": ";
      writeValue(out, member);
      separator = ", ";
    }
    out += '}';
  } else if (const double number = value.is_number_float() ? value.get<double>() : 0.5;
             std::trunc(number) == number && std::fabs(number) < 1e15) {
    // Only floats with a whole value get here: 2.0 prints as 2. Anything that is not a float was
    // given 0.5 above, which fails the whole-number test and so goes to dump, as do 0.25 and NaN.
    // The 1e15 limit keeps the cast well inside long long, and larger values keep dump's form.
    out += std::to_string(static_cast<long long>(number));
  } else {
    out += value.dump();
  }
}

std::string defaultOf(const FieldInfo& field, const Component& prototype) {
  nlohmann::json value;
  field.read(prototype, value);
  std::string out;
  writeValue(out, value);
  return out;
}

// One type's section; each paragraph starts with the blank line before it.
void writeType(std::string& out, const ComponentRegistry& registry, const ComponentInfo& type) {
  out +=
      "\n### " + code(type.name()) + "\n\n" + type.about() + "\n\nSource: " + code(type.sourceFile()) + ".\n";
  if (type.fields().empty()) {
    out += "\nNo fields.\n";
  } else {
    out += "\n| field | kind | default |\n|---|---|---|\n";
    for (const auto& field : type.fields()) {
      out += "| " + code(field->name()) + " | " + field->kind().name() + " | " +
             code(defaultOf(*field, type.prototype())) + " |\n";
    }
  }
  // Actions and events share this lambda; `valueType` fetches the type from either. A null type
  // means the entry carries no value and gets no parentheses. The first separator is the colon
  // after the title, later ones are commas, and an empty list writes nothing, not even its title.
  auto list = [&](const char* title, const auto& entries, auto valueType) {
    if (entries.empty()) return;
    out += std::string("\n") + title;
    const char* separator = ": ";
    for (const auto& entry : entries) {
      out += separator + code(entry->name());
      if (const std::type_info* value = valueType(*entry)) out += " (" + registry.typeName(*value) + ")";
      separator = ", ";
    }
    out += ".\n";
  };
  list("Actions", type.actions(), [](const ActionInfo& a) { return a.argumentType(); });
  list("Events", type.events(), [](const EventInfo& e) { return e.valueType(); });
}

}  // namespace

// A path with no folder left after the prefix, such as "main.cpp" or "platform/main.cpp", falls
// under "other".
std::string subsystemOf(const std::string& sourceFile) {
  std::string_view path = sourceFile;
  if (path.starts_with(platformFolder)) path.remove_prefix(platformFolder.size());
  const std::size_t slash = path.find('/');
  return slash == std::string_view::npos ? std::string("other") : std::string(path.substr(0, slash));
}

std::string componentsDocText(const ComponentRegistry& registry) {
  // The game's folders first, then the platform's areas; each by name, its types in reading order.
  std::map<std::tuple<bool, std::string>, std::vector<const ComponentInfo*>> groups;
  for (const auto& type : registry.types()) {
    const bool platform = std::string_view(type->sourceFile()).starts_with(platformFolder);
    // false sorts before true, which puts the game's groups first. The flag also keeps a game
    // folder apart from a platform area of the same name.
    groups[{platform, subsystemOf(type->sourceFile())}].push_back(type.get());
  }
  for (auto& [key, types] : groups) std::sort(types.begin(), types.end(), readingOrder);

  std::string out =
      "# Component types\n\n"
      "Every component type that scene files, the console and the bindings of controls can name, as\n"
      "the component registry describes it. Generated: after changing a component type, write it\n"
      "afresh with `build/release/app/truckgame --components-doc > docs/components.md` (the test\n"
      "`components_doc` fails until then). The words are those of [the glossary](glossary.md).\n\n"
      "Types are grouped by subsystem: the game's folders, then the platform's areas. A field's\n"
      "default is its value as a scene file writes it, what a component has where the file leaves the\n"
      "field out (`null`: an empty reference). Actions are what the bindings of controls and the\n"
      "console call, with their argument's kind; events are what a control raises, with the value it\n"
      "carries.\n\n";
  for (const auto& [key, types] : groups) {
    out += "- " + std::get<1>(key) + ":";
    const char* separator = " ";
    for (const ComponentInfo* type : types) {
      out += separator + code(type->name());
      separator = ", ";
    }
    out += "\n";
  }
  for (const auto& [key, types] : groups) {
    const auto& [platform, name] = key;
    // The key holds the name without its prefix, so the platform's folder is put back for the
    // heading: "kit" with the flag set gives "platform/kit/".
    const std::string folder = (platform ? std::string(platformFolder) : std::string()) + name + "/";
    out += "\n## " + name + " (" + code(folder) + ")\n";
    for (const ComponentInfo* type : types) writeType(out, registry, *type);
  }
  return out;
}

}  // namespace engine
