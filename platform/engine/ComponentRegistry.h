#pragma once
// The registry of component types: every type's fields, public actions and events by name, and the
// field kinds that read and write them. The app and the tests make one, fill it with each library's
// registration function (registerUiTypes(registry), ...) and hand it to the scene loader and the
// console. It is filled once at start-up and only read afterwards; it must outlive every world that
// loads scenes with it.
//
// A component declares itself once, beside its class (TypeBuilder.h):
//   static void describe(engine::TypeBuilder<GameManager>& t) {
//     t.name("GameManager");
//     t.about("Runs a cargo level: counts deliveries, pays for them, pauses and ends it.");
//     t.field("moneyForOneCargo", &GameManager::moneyForOneCargo);   // public or private members
//     t.field("chkSoundT", &GameManager::chkSoundT);                 // Handle<Toggle>: a control
//     t.action("AddCargo", &GameManager::AddCargo);
//     t.action("ToggleSound", &GameManager::ToggleSound);            // one bool argument
//   }
// Controls add t.event("onClick", &Button::onClick) and, for state they keep private,
// t.property("checked", &Toggle::checked, &Toggle::setCheckedQuietly). A type sharing a base's
// declaration says t.include<Base>(). Its library's registration function (registerUiTypes(registry),
// ...) calls registry.add<GameManager>(), after the enumerations, structs and kinds its fields use.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/ComponentInfo.h"
#include "platform/engine/ValueKinds.h"

namespace engine {

template <class T>
class TypeBuilder;

// Makes the resource of one entry of a file section: `name` is the entry's key, `entry` its value.
template <class R>
using ResourceMaker = std::function<bool(std::string_view name, const nlohmann::json& entry,
                                         std::shared_ptr<R>& out, LoadContext&)>;

// Writes the JSON Schema of one entry of a file section (what its ResourceMaker accepts).
using ResourceSchema = std::function<void(nlohmann::json& out, SchemaWriter& writer)>;

// A file section of named resources ("materials"), type-erased.
struct ResourceSection {
  std::string name;
  std::function<bool(std::string_view, const nlohmann::json&, std::shared_ptr<void>&, LoadContext&)> make;
  ResourceSchema schema;
};

class ComponentRegistry {
 public:
  // Knows the built-in kinds: bool, int, unsigned, float, double, string, vec2, vec3, colour (vec4),
  // rotation (quat, as Euler degrees), and references to objects and placements.
  ComponentRegistry();
  ComponentRegistry(const ComponentRegistry&) = delete;
  ComponentRegistry& operator=(const ComponentRegistry&) = delete;
  ~ComponentRegistry();

  // Registers T as T::describe declares it (or as `describe` does, for a type declared elsewhere).
  // Throws std::logic_error on a programming error: no name, no description (or one of more than a
  // line), a name taken twice, a field of a type without a kind.
  template <class T>
  const ComponentInfo& add() {
    return add<T>(&T::describe);
  }
  template <class T>
  const ComponentInfo& add(void (*describe)(TypeBuilder<T>&));

  // Registers an enumeration by its names; files write a name (or its integer value).
  template <class E>
  void addEnum(std::string name, std::vector<std::pair<std::string, E>> values) {
    static_assert(std::is_enum_v<E>);
    EnumTable table{std::move(name), {}};
    for (auto& [valueName, value] : values)
      table.values.emplace_back(std::move(valueName), static_cast<long long>(value));
    addKind<E>(std::make_unique<EnumKind<E>>(std::move(table)));
  }
  // Registers a plain struct as an object of members: addStruct<ScreenRect>("ScreenRect")
  //   .member("anchor", &ScreenRect::anchor).member("size", &ScreenRect::size);
  template <class S>
  class StructBuilder {
   public:
    StructBuilder(ComponentRegistry& registry, StructKind<S>& kind) : registry_(registry), kind_(kind) {}
    template <class V>
    StructBuilder& member(std::string name, V S::*pointer) {
      kind_.declare(std::move(name), registry_.kindFor<V>(), pointer);
      return *this;
    }

   private:
    ComponentRegistry& registry_;
    StructKind<S>& kind_;
  };
  template <class S>
  StructBuilder<S> addStruct(std::string name) {
    auto kind = std::make_unique<StructKind<S>>(std::move(name));
    StructKind<S>& added = *kind;
    addKind<S>(std::move(kind));
    return StructBuilder<S>(*this, added);
  }
  // Registers the kind of a value type (a library's own type).
  template <class V>
  void addKind(std::unique_ptr<ValueKind<V>> kind) {
    insertKind(typeid(V), std::move(kind));
  }
  // Registers a section of named resources and the kind of std::shared_ptr<R> fields that name them.
  // `schema` describes an entry as `make` reads it; `nameOf` gives a resource's name back for printing
  // (optional).
  template <class R>
  void addResources(std::string section, std::string kindName, ResourceMaker<R> make, ResourceSchema schema,
                    std::function<std::string(const R&)> nameOf = {}) {
    ResourceSection entry{section,
                          [make = std::move(make)](std::string_view name, const nlohmann::json& value,
                                                   std::shared_ptr<void>& out, LoadContext& context) {
                            std::shared_ptr<R> made;
                            if (!make(name, value, made, context)) return false;
                            out = std::move(made);
                            return true;
                          },
                          std::move(schema)};
    insertSection(std::move(entry));
    addKind<std::shared_ptr<R>>(
        std::make_unique<ResourceKind<R>>(std::move(kindName), std::move(section), std::move(nameOf)));
  }

  // A component type by its name or its C++ type, or nullptr.
  const ComponentInfo* find(std::string_view name) const;
  const ComponentInfo* find(const std::type_info& type) const;
  const std::vector<std::unique_ptr<ComponentInfo>>& types() const { return types_; }
  const ResourceSection* section(std::string_view name) const;
  const std::vector<ResourceSection>& sections() const { return sections_; }

  // The kind of V, made on first use for lists, references and enumerations; throws std::logic_error
  // when V has none.
  template <class V>
  const ValueKind<V>& kindFor();
  // The kind of V if there is one (never makes one).
  template <class V>
  const ValueKind<V>* findKind() const {
    return static_cast<const ValueKind<V>*>(findKind(typeid(V)));
  }
  const FieldKind* findKind(const std::type_info& type) const;

  // A type's name in messages: its kind's name, its registered component name, "object", "Transform",
  // or the C++ name.
  std::string typeName(const std::type_info& type) const;
  // A plain prototype of Transform for type tests against placements.
  const Component& transformPrototype() const { return *transformPrototype_; }

 private:
  template <class T>
  friend class TypeBuilder;

  void insertKind(const std::type_info& type, std::unique_ptr<FieldKind> kind);
  void insertSection(ResourceSection section);
  const ComponentInfo& insertType(std::unique_ptr<ComponentInfo> info);
  // Throws: V has no kind. (Typed as returning one, so kindFor reads as returning on every path.)
  static const FieldKind& missingKind(const std::type_info& type);

  std::unordered_map<std::type_index, std::unique_ptr<FieldKind>> kinds_;
  std::vector<std::unique_ptr<ComponentInfo>> types_;
  std::unordered_map<std::string_view, const ComponentInfo*> byName_;
  std::unordered_map<std::type_index, const ComponentInfo*> byType_;
  std::vector<ResourceSection> sections_;
  std::unique_ptr<Component> transformPrototype_;
};

namespace detail {
template <class V>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {
  using Element = E;
};
template <class V>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {
  using Target = T;
};
}  // namespace detail

template <class V>
const ValueKind<V>& ComponentRegistry::kindFor() {
  if (const ValueKind<V>* known = findKind<V>()) return *known;
  if constexpr (detail::IsVector<V>::value) {
    using E = typename detail::IsVector<V>::Element;
    const ValueKind<E>& element = kindFor<E>();
    auto made = std::make_unique<ListKind<E>>(element);
    const ValueKind<V>& kind = *made;
    insertKind(typeid(V), std::move(made));
    return kind;
  } else if constexpr (detail::IsHandle<V>::value) {
    auto made = std::make_unique<HandleKind<typename detail::IsHandle<V>::Target>>(*this);
    const ValueKind<V>& kind = *made;
    insertKind(typeid(V), std::move(made));
    return kind;
  } else {
    return static_cast<const ValueKind<V>&>(missingKind(typeid(V)));
  }
}

template <class T>
std::string HandleKind<T>::name() const {
  return "reference to " + registry_.typeName(typeid(T));
}

template <class T>
void HandleKind<T>::schema(nlohmann::json& out, SchemaWriter& writer) const {
  referenceSchema(out, registry_.typeName(typeid(T)), referenceQueryFor<T>(), writer);
}

}  // namespace engine

#include "platform/engine/TypeBuilder.h"
