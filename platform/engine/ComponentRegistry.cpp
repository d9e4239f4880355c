/*
 * Fills and searches the tables of component types, field kinds and resource sections. The insert
 * methods refuse a repeated entry with std::logic_error, while lookups return nullptr for what is
 * absent. A value type's kind has to be in place before the component types that use it, since
 * kindFor ends in missingKind, which throws, when it can neither find nor make one. types_ owns
 * the component descriptions; byName_ and byType_ only point at them, so insertType changes all
 * three together.
 */
#include "platform/engine/ComponentRegistry.h"

#include <string>
#include <string_view>

#include "platform/engine/BuiltinKinds.h"
#include "platform/engine/TypeName.h"

namespace engine {

const FieldInfo* ComponentInfo::field(std::string_view name) const {
  for (const auto& f : fields_) {
    if (f->name() == name) return f.get();
  }
  return nullptr;
}

const ActionInfo* ComponentInfo::action(std::string_view name) const {
  for (const auto& a : actions_) {
    if (a->name() == name) return a.get();
  }
  return nullptr;
}

const EventInfo* ComponentInfo::event(std::string_view name) const {
  for (const auto& e : events_) {
    if (e->name() == name) return e.get();
  }
  return nullptr;
}

ComponentRegistry::ComponentRegistry() : transformPrototype_(std::make_unique<Transform>()) {
  addBuiltinKinds(*this);
  // Handle kinds ask this registry for their target's name only when it is wanted, so they can be
  // made before any component type is known.
  kindFor<Handle<SceneObject>>();
  kindFor<Handle<Transform>>();
}

ComponentRegistry::~ComponentRegistry() = default;

void ComponentRegistry::insertKind(const std::type_info& type, std::unique_ptr<FieldKind> kind) {
  if (!kinds_.emplace(std::type_index(type), std::move(kind)).second) {
    throw std::logic_error("the field kind of " + plainTypeName(type) + " is registered twice");
  }
}

void ComponentRegistry::insertSection(ResourceSection section) {
  static constexpr std::string_view reserved[] = {"$schema", "include", "templates", "objects"};
  for (std::string_view name : reserved) {
    if (section.name == name)
      throw std::logic_error("'" + section.name + "' is not a resource section's name");
  }
  // The parameter hides the method of the same name, hence this->.
  if (this->section(section.name))
    throw std::logic_error("section '" + section.name + "' is registered twice");
  sections_.push_back(std::move(section));
}

namespace {

// `file` as the compiler named it, relative to the repository (the folder that holds this file's
// platform/engine/), so the path reads the same in every checkout and build folder.
std::string repositoryPath(std::string_view file) {
  constexpr std::string_view self = __FILE__;
  constexpr std::string_view inRepository = "platform/engine/ComponentRegistry.cpp";
  // With __FILE__ as "/src/platform/engine/ComponentRegistry.cpp" the root is "/src/", so
  // "/src/core/win.h" becomes "core/win.h". When the compiler was given relative paths the root is
  // empty and nothing is cut; a file outside the root also keeps its path.
  if (self.ends_with(inRepository)) {
    const std::string_view root = self.substr(0, self.size() - inRepository.size());
    if (file.starts_with(root)) file.remove_prefix(root.size());
  }
  return std::string(file);
}

}  // namespace

const ComponentInfo& ComponentRegistry::insertType(std::unique_ptr<ComponentInfo> info) {
  if (info->name().empty()) {
    throw std::logic_error("component type " + plainTypeName(info->type()) + " has no name (t.name(...))");
  }
  if (info->about().empty() || info->about().find('\n') != std::string::npos) {
    throw std::logic_error("component type " + info->name() +
                           " needs a description of one line (t.about(...))");
  }
  info->sourceFile_ = repositoryPath(info->sourceFile_);
  // "Transform" is tested by itself because the registry keeps that type outside byName_, where
  // find would not see it.
  if (find(info->name()) || info->name() == "Transform") {
    throw std::logic_error("component type name '" + info->name() + "' is registered twice");
  }
  if (find(info->type())) throw std::logic_error("component type " + info->name() + " is registered twice");
  // The reference is taken before the move empties `info`, and stays good because the vector moves
  // only the owning pointers when it grows. The keys of byName_ are views that own no characters,
  // so a type's name must not change once it is added.
  const ComponentInfo& added = *info;
  types_.push_back(std::move(info));
  byName_.emplace(added.name(), &added);
  byType_.emplace(std::type_index(added.type()), &added);
  return added;
}

const FieldKind& ComponentRegistry::missingKind(const std::type_info& type) {
  throw std::logic_error("no field kind for " + plainTypeName(type) +
                         "; register it (addKind, addEnum, addResources) before the types that use it");
}

const ComponentInfo* ComponentRegistry::find(std::string_view name) const {
  auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : found->second;
}

const ComponentInfo* ComponentRegistry::find(const std::type_info& type) const {
  auto found = byType_.find(std::type_index(type));
  return found == byType_.end() ? nullptr : found->second;
}

const ResourceSection* ComponentRegistry::section(std::string_view name) const {
  for (const ResourceSection& s : sections_) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

const FieldKind* ComponentRegistry::findKind(const std::type_info& type) const {
  auto found = kinds_.find(std::type_index(type));
  return found == kinds_.end() ? nullptr : found->second.get();
}

// The order decides the answer: the two fixed names, then a registered component's name, then a
// field kind's, and the plain C++ name as the last resort, so a message always has something to
// print.
std::string ComponentRegistry::typeName(const std::type_info& type) const {
  if (type == typeid(SceneObject)) return "object";
  if (type == typeid(Transform)) return "Transform";
  if (const ComponentInfo* info = find(type)) return info->name();
  if (const FieldKind* kind = findKind(type)) return kind->name();
  return plainTypeName(type);
}

}  // namespace engine
