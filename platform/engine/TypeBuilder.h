#pragma once
// TypeBuilder<T>: what a component's describe() uses to declare its name, fields, public actions and
// events once, through member pointers. Nothing in a component reads or writes files itself.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Event.h"

namespace engine {

namespace detail {

template <class T, class V, class C>
class MemberField final : public FieldInfo {
 public:
  MemberField(std::string name, const ValueKind<V>& kind, V C::*member)
      : FieldInfo(std::move(name), kind), kind_(kind), member_(member) {}

  bool check(const nlohmann::json& value, LoadContext& context) const override {
    V scratch{};
    return kind_.decode(value, scratch, context);
  }
  bool write(Component& component, const nlohmann::json& value, LoadContext& context) const override {
    V decoded{};
    if (!kind_.decode(value, decoded, context)) return false;
    static_cast<T&>(component).*member_ = std::move(decoded);
    return true;
  }
  void read(const Component& component, nlohmann::json& out) const override {
    kind_.encode(static_cast<const T&>(component).*member_, out);
  }
  void remap(Component& component, const CloneMap& copies) const override {
    kind_.remap(static_cast<T&>(component).*member_, copies);
  }

 private:
  const ValueKind<V>& kind_;
  V C::*member_;
};

// A field a component keeps private, read through a getter and set through a setter (one that does
// not notify: scene loading sets state the way the file says, raising no events).
template <class T, class V, class Getter, class Setter>
class PropertyField final : public FieldInfo {
 public:
  PropertyField(std::string name, const ValueKind<V>& kind, Getter getter, Setter setter)
      : FieldInfo(std::move(name), kind), kind_(kind), getter_(getter), setter_(setter) {}

  bool check(const nlohmann::json& value, LoadContext& context) const override {
    V scratch{};
    return kind_.decode(value, scratch, context);
  }
  bool write(Component& component, const nlohmann::json& value, LoadContext& context) const override {
    V decoded{};
    if (!kind_.decode(value, decoded, context)) return false;
    (static_cast<T&>(component).*setter_)(std::move(decoded));
    return true;
  }
  void read(const Component& component, nlohmann::json& out) const override {
    kind_.encode((static_cast<const T&>(component).*getter_)(), out);
  }
  void remap(Component& component, const CloneMap& copies) const override {
    T& owner = static_cast<T&>(component);
    V value = (owner.*getter_)();
    kind_.remap(value, copies);
    (owner.*setter_)(std::move(value));
  }

 private:
  const ValueKind<V>& kind_;
  Getter getter_;
  Setter setter_;
};

template <class T, class Method>
class NoArgumentAction final : public ActionInfo {
 public:
  NoArgumentAction(std::string name, Method method)
      : ActionInfo(std::move(name), nullptr, nullptr), method_(method) {}
  void invoke(Component& component, const void*) const override { (static_cast<T&>(component).*method_)(); }
  bool bind(const nlohmann::json&, LoadContext&, BoundCall& call) const override {
    call = [method = method_](Component& component) { (static_cast<T&>(component).*method)(); };
    return true;
  }

 private:
  Method method_;
};

template <class T, class A, class Method>
class ArgumentAction final : public ActionInfo {
 public:
  ArgumentAction(std::string name, const ValueKind<A>* kind, Method method)
      : ActionInfo(std::move(name), &typeid(A), kind), kind_(kind), method_(method) {}
  void invoke(Component& component, const void* argument) const override {
    (static_cast<T&>(component).*method_)(*static_cast<const A*>(argument));
  }
  bool bind(const nlohmann::json& argument, LoadContext& context, BoundCall& call) const override {
    if (!kind_) return context.fail("the argument of '" + name() + "' cannot be written in a file");
    A value{};
    if (!kind_->decode(argument, value, context)) return false;
    call = [method = method_, value = std::move(value)](Component& component) {
      (static_cast<T&>(component).*method)(value);
    };
    return true;
  }

 private:
  const ValueKind<A>* kind_;
  Method method_;
};

// Reaches a control's event either as a member or through an accessor.
template <class T, class Access, class... Args>
class ControlEvent final : public EventInfo {
 public:
  ControlEvent(std::string name, const std::type_info* valueType, Access access)
      : EventInfo(std::move(name), valueType), access_(access) {}
  void subscribe(Component& control, Listener listener) const override {
    Event<Args...>& event = eventOf(static_cast<T&>(control));
    if constexpr (sizeof...(Args) == 0) {
      event.add([listener = std::move(listener)] { listener(nullptr); });
    } else {
      event.add([listener = std::move(listener)](Args... value) { listener(&value...); });
    }
  }

 private:
  Event<Args...>& eventOf(T& control) const {
    if constexpr (std::is_member_object_pointer_v<Access>) {
      return control.*access_;
    } else {
      return (control.*access_)();
    }
  }
  Access access_;
};

}  // namespace detail

template <class T>
class TypeBuilder {
 public:
  static_assert(std::is_base_of_v<Component, T>);
  TypeBuilder(ComponentRegistry& registry, ComponentInfo& info, bool included = false)
      : registry_(registry), info_(info), included_(included) {}

  // The class's own name, as files and the console write it ("GameManager", "kamyonaı").
  TypeBuilder& name(std::string typeName) {
    if (!included_) info_.name_ = std::move(typeName);
    return *this;
  }

  // What the type does in the game, in one line of plain English (docs/components.md lists it); the
  // registry refuses a type without one. `file` is the source that says it, the component's own,
  // as the compiler names it where describe() calls this.
  TypeBuilder& about(std::string text, const char* file = __builtin_FILE()) {
    if (!included_) {
      info_.about_ = std::move(text);
      info_.sourceFile_ = file;
    }
    return *this;
  }

  // A field through a member pointer (of T or of a base of T).
  template <class V, class C>
  TypeBuilder& field(std::string fieldName, V C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the member belongs to another class");
    if (info_.field(fieldName)) throw std::logic_error("field '" + fieldName + "' is declared twice");
    const ValueKind<V>& kind = registry_.kindFor<V>();
    info_.holdsReferences_ = info_.holdsReferences_ || kind.holdsReferences();
    info_.fields_.push_back(
        std::make_unique<detail::MemberField<T, V, C>>(std::move(fieldName), kind, member));
    return *this;
  }

  // A field through a getter (V get() const, or const V& get() const) and a setter taking a V.
  template <class Getter, class Setter>
  TypeBuilder& property(std::string fieldName, Getter getter, Setter setter) {
    static_assert(std::is_member_function_pointer_v<Getter> && std::is_member_function_pointer_v<Setter>);
    using V = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
    static_assert(std::is_invocable_v<Setter, T&, V&&>, "the setter takes the getter's type");
    if (info_.field(fieldName)) throw std::logic_error("field '" + fieldName + "' is declared twice");
    const ValueKind<V>& kind = registry_.kindFor<V>();
    info_.holdsReferences_ = info_.holdsReferences_ || kind.holdsReferences();
    info_.fields_.push_back(std::make_unique<detail::PropertyField<T, V, Getter, Setter>>(
        std::move(fieldName), kind, getter, setter));
    return *this;
  }

  // A public action without an argument, or with one (bool, int, float, std::string, or a value an
  // event carries); a returned value is dropped.
  template <class R, class C>
  TypeBuilder& action(std::string actionName, R (C::*method)()) {
    return addAction(
        std::make_unique<detail::NoArgumentAction<T, R (C::*)()>>(std::move(actionName), method));
  }
  template <class R, class C>
  TypeBuilder& action(std::string actionName, R (C::*method)() const) {
    return addAction(
        std::make_unique<detail::NoArgumentAction<T, R (C::*)() const>>(std::move(actionName), method));
  }
  template <class R, class C, class A>
  TypeBuilder& action(std::string actionName, R (C::*method)(A)) {
    return argumentAction<std::remove_cvref_t<A>>(std::move(actionName), method);
  }
  template <class R, class C, class A>
  TypeBuilder& action(std::string actionName, R (C::*method)(A) const) {
    return argumentAction<std::remove_cvref_t<A>>(std::move(actionName), method);
  }

  // An event of a control (Event<> or Event<Value>), as a member or through an accessor. Scene files
  // bind it to actions; a control's copy must not copy its listeners (the runtime binds copies anew).
  template <class C, class... Args>
  TypeBuilder& event(std::string eventName, Event<Args...> C::*member) {
    return addEvent<Event<Args...> C::*, Args...>(std::move(eventName), member);
  }
  template <class C, class... Args>
  TypeBuilder& event(std::string eventName, Event<Args...>& (C::*accessor)()) {
    return addEvent<Event<Args...>& (C::*)(), Args...>(std::move(eventName), accessor);
  }

  // Adds what Base::describe declares (its name and description excepted): for types that share a
  // base's fields.
  template <class Base>
  TypeBuilder& include() {
    static_assert(std::is_base_of_v<Base, T>);
    TypeBuilder<Base> base(registry_, info_, true);
    Base::describe(base);
    return *this;
  }

  ComponentRegistry& registry() { return registry_; }

 private:
  template <class A, class Method>
  TypeBuilder& argumentAction(std::string actionName, Method method) {
    return addAction(std::make_unique<detail::ArgumentAction<T, A, Method>>(std::move(actionName),
                                                                            registry_.findKind<A>(), method));
  }
  TypeBuilder& addAction(std::unique_ptr<ActionInfo> action) {
    if (info_.action(action->name()))
      throw std::logic_error("action '" + action->name() + "' is declared twice");
    info_.actions_.push_back(std::move(action));
    return *this;
  }
  template <class Access, class... Args>
  TypeBuilder& addEvent(std::string eventName, Access access) {
    static_assert(sizeof...(Args) <= 1, "an event that carries a value carries one");
    if (info_.event(eventName)) throw std::logic_error("event '" + eventName + "' is declared twice");
    const std::type_info* valueType = nullptr;
    if constexpr (sizeof...(Args) == 1) {
      valueType = &typeid(std::remove_cvref_t<std::tuple_element_t<0, std::tuple<Args...>>>);
    }
    info_.events_.push_back(
        std::make_unique<detail::ControlEvent<T, Access, Args...>>(std::move(eventName), valueType, access));
    return *this;
  }

  ComponentRegistry& registry_;
  ComponentInfo& info_;
  bool included_;
};

template <class T>
const ComponentInfo& ComponentRegistry::add(void (*describe)(TypeBuilder<T>&)) {
  static_assert(std::is_default_constructible_v<T>, "the registry makes components without arguments");
  auto info = std::make_unique<ComponentInfo>(
      typeid(T), [](SceneObject& object) -> Component& { return object.add<T>(); }, std::make_unique<T>());
  TypeBuilder<T> builder(*this, *info);
  describe(builder);
  return insertType(std::move(info));
}

}  // namespace engine
