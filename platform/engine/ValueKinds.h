#pragma once
// The generic field kinds the registry makes on demand: lists of any kind, references to objects,
// placements and components, enumerations by name, and named resources of a file section. Their JSON
// work happens in ValueKinds.cpp, so headers that describe components need no JSON parser.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/FieldKind.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SchemaWriter.h"

namespace engine {

class ComponentRegistry;

// --- Helpers the templates below call --------------------------------------------------------------

// Checks that `value` is an array and gives its length; fails otherwise.
bool listSize(const nlohmann::json& value, std::size_t& size, LoadContext& context);
const nlohmann::json& listElement(const nlohmann::json& list, std::size_t index);
// Makes `out` an empty array / appends a null element and returns it.
void makeList(nlohmann::json& out);
nlohmann::json& appendElement(nlohmann::json& list);
void makeNull(nlohmann::json& out);
// Checks that `value` is an object and calls `member` for each of its members, stopping at a false.
bool forEachMember(const nlohmann::json& value, LoadContext& context,
                   const std::function<bool(const std::string& key, const nlohmann::json& member)>& member);
// Makes `out` an empty object / adds a null member and returns it.
void makeObject(nlohmann::json& out);
nlohmann::json& addMember(nlohmann::json& object, const std::string& key);
void makeString(nlohmann::json& out, std::string_view text);
// Writes a reference as a path ("Canvas/Panel"), an object form naming the component, or null.
void encodeReference(const Referable* target, const ReferenceQuery& query, const ComponentRegistry& registry,
                     nlohmann::json& out);

// An enumeration's names and values.
struct EnumTable {
  std::string name;
  std::vector<std::pair<std::string, long long>> values;
};
bool decodeEnum(const nlohmann::json& value, const EnumTable& table, long long& out, LoadContext& context);
void encodeEnum(long long value, const EnumTable& table, nlohmann::json& out);

// Schemas: a list whose items `listSchema` gives back to be written; a reference as the resolver reads
// it (a path, an object form, or null); an enumeration's names and values; a struct's members, whose
// object of properties `structSchema` gives back; a resource's name.
nlohmann::json& listSchema(nlohmann::json& out);
void referenceSchema(nlohmann::json& out, const std::string& targetName, const ReferenceQuery& query,
                     SchemaWriter& writer);
void enumSchema(nlohmann::json& out, const EnumTable& table, SchemaWriter& writer);
nlohmann::json& structSchema(nlohmann::json& out);
void resourceSchema(nlohmann::json& out);

// The query a Handle<T> field makes.
template <class T>
ReferenceQuery referenceQueryFor() {
  ReferenceQuery query;
  query.type = &typeid(T);
  if constexpr (!std::is_same_v<T, SceneObject>) {
    static_assert(std::is_base_of_v<Component, T>, "references point at objects or components");
    query.accepts = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
  }
  return query;
}

// --- Generic kinds ---------------------------------------------------------------------------------

template <class E>
class ListKind final : public ValueKind<std::vector<E>> {
 public:
  explicit ListKind(const ValueKind<E>& element) : element_(element) {}
  std::string name() const override { return "list of " + element_.name(); }
  bool holdsReferences() const override { return element_.holdsReferences(); }

  bool decode(const nlohmann::json& value, std::vector<E>& out, LoadContext& context) const override {
    std::size_t size = 0;
    if (!listSize(value, size, context)) return false;
    std::vector<E> items;
    items.reserve(size);
    for (std::size_t i = 0; i < size; ++i) {
      PlaceGuard place(context, i);
      E item{};
      if (!element_.decode(listElement(value, i), item, context)) return false;
      items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
  }
  void encode(const std::vector<E>& value, nlohmann::json& out) const override {
    makeList(out);
    for (std::size_t i = 0; i < value.size(); ++i) element_.encode(value[i], appendElement(out));
  }
  void schema(nlohmann::json& out, SchemaWriter& writer) const override {
    writer.value(listSchema(out), element_);
  }
  void remap(std::vector<E>& value, const CloneMap& copies) const override {
    if constexpr (!std::is_same_v<E, bool>) {
      for (E& item : value) element_.remap(item, copies);
    }
  }

 private:
  const ValueKind<E>& element_;
};

template <class T>
class HandleKind final : public ValueKind<Handle<T>> {
 public:
  explicit HandleKind(const ComponentRegistry& registry) : registry_(registry) {}
  std::string name() const override;
  bool holdsReferences() const override { return true; }

  bool decode(const nlohmann::json& value, Handle<T>& out, LoadContext& context) const override {
    Referable* target = nullptr;
    if (!context.resolve(value, referenceQueryFor<T>(), target)) return false;
    out = Handle<T>(dynamic_cast<T*>(target));
    return true;
  }
  void encode(const Handle<T>& value, nlohmann::json& out) const override {
    encodeReference(value.get(), referenceQueryFor<T>(), registry_, out);
  }
  void schema(nlohmann::json& out, SchemaWriter& writer) const override;
  void remap(Handle<T>& value, const CloneMap& copies) const override {
    T* target = value.get();
    if (!target) return;
    auto copy = copies.find(static_cast<const Referable*>(target));
    if (copy != copies.end()) value = Handle<T>(dynamic_cast<T*>(copy->second));
  }

 private:
  const ComponentRegistry& registry_;
};

template <class E>
class EnumKind final : public ValueKind<E> {
 public:
  explicit EnumKind(EnumTable table) : table_(std::move(table)) {}
  std::string name() const override { return table_.name; }
  bool decode(const nlohmann::json& value, E& out, LoadContext& context) const override {
    long long number = 0;
    if (!decodeEnum(value, table_, number, context)) return false;
    out = static_cast<E>(number);
    return true;
  }
  void encode(const E& value, nlohmann::json& out) const override {
    encodeEnum(static_cast<long long>(value), table_, out);
  }
  void schema(nlohmann::json& out, SchemaWriter& writer) const override { enumSchema(out, table_, writer); }

 private:
  EnumTable table_;
};

// A plain struct written as an object of its members ({"anchor": "topLeft", "size": [200, 80]}); members
// a file leaves out keep their defaults.
template <class S>
class StructKind final : public ValueKind<S> {
 public:
  explicit StructKind(std::string name) : name_(std::move(name)) {}
  std::string name() const override { return name_; }
  bool holdsReferences() const override {
    for (const auto& m : members_) {
      if (m->holdsReferences()) return true;
    }
    return false;
  }

  bool decode(const nlohmann::json& value, S& out, LoadContext& context) const override {
    S decoded{};
    bool ok = forEachMember(value, context, [&](const std::string& key, const nlohmann::json& member) {
      for (const auto& m : members_) {
        if (m->name == key) return m->decode(member, decoded, context);
      }
      return context.fail(name_ + " has no member '" + key + "'");
    });
    if (ok) out = std::move(decoded);
    return ok;
  }
  void encode(const S& value, nlohmann::json& out) const override {
    makeObject(out);
    for (const auto& m : members_) m->encode(value, engine::addMember(out, m->name));
  }
  void remap(S& value, const CloneMap& copies) const override {
    for (const auto& m : members_) m->remap(value, copies);
  }
  void schema(nlohmann::json& out, SchemaWriter& writer) const override {
    writer.shared(out, "kinds", name_, [&](nlohmann::json& definition) {
      nlohmann::json& properties = structSchema(definition);
      for (const auto& m : members_) writer.value(addMember(properties, m->name), m->kind());
    });
  }

  template <class V>
  void declare(std::string memberName, const ValueKind<V>& kind, V S::*member) {
    members_.push_back(std::make_unique<Member<V>>(std::move(memberName), kind, member));
  }

 private:
  struct MemberBase {
    explicit MemberBase(std::string memberName) : name(std::move(memberName)) {}
    virtual ~MemberBase() = default;
    virtual bool holdsReferences() const = 0;
    virtual bool decode(const nlohmann::json& value, S& out, LoadContext& context) const = 0;
    virtual void encode(const S& value, nlohmann::json& out) const = 0;
    virtual void remap(S& value, const CloneMap& copies) const = 0;
    virtual const FieldKind& kind() const = 0;
    std::string name;
  };
  template <class V>
  struct Member final : MemberBase {
    Member(std::string memberName, const ValueKind<V>& kind, V S::*pointer)
        : MemberBase(std::move(memberName)), valueKind(kind), member(pointer) {}
    bool holdsReferences() const override { return valueKind.holdsReferences(); }
    bool decode(const nlohmann::json& value, S& out, LoadContext& context) const override {
      PlaceGuard place(context, this->name);
      V decoded{};
      if (!valueKind.decode(value, decoded, context)) return false;
      out.*member = std::move(decoded);
      return true;
    }
    void encode(const S& value, nlohmann::json& out) const override { valueKind.encode(value.*member, out); }
    void remap(S& value, const CloneMap& copies) const override { valueKind.remap(value.*member, copies); }
    const FieldKind& kind() const override { return valueKind; }
    const ValueKind<V>& valueKind;
    V S::*member;
  };
  std::string name_;
  std::vector<std::unique_ptr<MemberBase>> members_;
};

// A resource made from an entry of a file section ("materials": {"Paint": {...}}), named by fields.
template <class R>
class ResourceKind final : public ValueKind<std::shared_ptr<R>> {
 public:
  ResourceKind(std::string kindName, std::string section, std::function<std::string(const R&)> nameOf)
      : kindName_(std::move(kindName)), section_(std::move(section)), nameOf_(std::move(nameOf)) {}
  std::string name() const override { return kindName_; }
  bool decode(const nlohmann::json& value, std::shared_ptr<R>& out, LoadContext& context) const override {
    std::shared_ptr<void> resource;
    if (!context.resource(section_, value, resource)) return false;
    out = std::static_pointer_cast<R>(resource);
    return true;
  }
  void encode(const std::shared_ptr<R>& value, nlohmann::json& out) const override {
    if (value && nameOf_) {
      makeString(out, nameOf_(*value));
    } else {
      makeNull(out);
    }
  }
  void schema(nlohmann::json& out, SchemaWriter&) const override { resourceSchema(out); }

 private:
  std::string kindName_;
  std::string section_;
  std::function<std::string(const R&)> nameOf_;
};

}  // namespace engine
