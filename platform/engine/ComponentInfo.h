#pragma once
// What the registry knows of one component type: its name, how to add one to an object, its fields,
// its public actions and (for on-screen controls) its events. Made by TypeBuilder from the type's
// own declaration; scene files, the console and control bindings all read it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/FieldKind.h"
#include "platform/engine/SceneObject.h"

namespace engine {

// A field by name: read from a file value, written back, remapped in copies.
class FieldInfo {
 public:
  FieldInfo(std::string name, const FieldKind& kind) : name_(std::move(name)), kind_(&kind) {}
  FieldInfo(const FieldInfo&) = delete;
  FieldInfo& operator=(const FieldInfo&) = delete;
  virtual ~FieldInfo() = default;

  const std::string& name() const { return name_; }
  const FieldKind& kind() const { return *kind_; }

  // Checks a file value without touching any component.
  virtual bool check(const nlohmann::json& value, LoadContext& context) const = 0;
  // Sets the field from a file value; the field keeps its value when the value does not fit.
  virtual bool write(Component& component, const nlohmann::json& value, LoadContext& context) const = 0;
  // The field's value as a file would hold it.
  virtual void read(const Component& component, nlohmann::json& out) const = 0;
  // Points references into a copy (see FieldKind::holdsReferences).
  virtual void remap(Component& component, const CloneMap& copies) const = 0;

 private:
  std::string name_;
  const FieldKind* kind_;
};

// A call of an action with its argument already read (a fixed argument of a binding).
using BoundCall = std::function<void(Component&)>;

// A public action by name: no argument, or one value (bool, int, float, string; or what an event carries).
class ActionInfo {
 public:
  ActionInfo(std::string name, const std::type_info* argumentType, const FieldKind* argumentKind)
      : name_(std::move(name)), argumentType_(argumentType), argumentKind_(argumentKind) {}
  ActionInfo(const ActionInfo&) = delete;
  ActionInfo& operator=(const ActionInfo&) = delete;
  virtual ~ActionInfo() = default;

  const std::string& name() const { return name_; }
  // The argument's type, or nullptr for an action without one.
  const std::type_info* argumentType() const { return argumentType_; }
  // How a fixed argument is read from a file or a command; nullptr when it cannot be written down.
  const FieldKind* argumentKind() const { return argumentKind_; }

  // Calls the action; `argument` points at a value of argumentType() (ignored without one).
  virtual void invoke(Component& component, const void* argument) const = 0;
  // Reads a fixed argument and gives the call with it bound; false (with a message) when it does not fit.
  virtual bool bind(const nlohmann::json& argument, LoadContext& context, BoundCall& call) const = 0;

 private:
  std::string name_;
  const std::type_info* argumentType_;
  const FieldKind* argumentKind_;
};

// An event of a control (a button's click, a toggle's change): bindings subscribe to it.
class EventInfo {
 public:
  // A listener gets a pointer to the event's value (nullptr for an event without one).
  using Listener = std::function<void(const void* value)>;

  EventInfo(std::string name, const std::type_info* valueType)
      : name_(std::move(name)), valueType_(valueType) {}
  EventInfo(const EventInfo&) = delete;
  EventInfo& operator=(const EventInfo&) = delete;
  virtual ~EventInfo() = default;

  const std::string& name() const { return name_; }
  // The type of value the event carries, or nullptr.
  const std::type_info* valueType() const { return valueType_; }
  // Adds a listener to the event of `control`.
  virtual void subscribe(Component& control, Listener listener) const = 0;

 private:
  std::string name_;
  const std::type_info* valueType_;
};

class ComponentInfo {
 public:
  using Adder = Component& (*)(SceneObject&);
  ComponentInfo(const std::type_info& type, Adder adder, std::unique_ptr<Component> prototype)
      : type_(&type), adder_(adder), prototype_(std::move(prototype)) {}
  ComponentInfo(const ComponentInfo&) = delete;
  ComponentInfo& operator=(const ComponentInfo&) = delete;

  // The class's own name ("GameManager"), as scene files and the console write it.
  const std::string& name() const { return name_; }
  // What it does in the game, one line (t.about(...)).
  const std::string& about() const { return about_; }
  // The source file that describes it, relative to the repository ("core/win.h").
  const std::string& sourceFile() const { return sourceFile_; }
  const std::type_info& type() const { return *type_; }
  // True when `component` is exactly of this type.
  bool describes(const Component& component) const { return component.type().info == type_; }
  // A default-made instance, never attached: for type tests before a scene exists.
  const Component& prototype() const { return *prototype_; }
  // Adds a new component of this type to `object`.
  Component& addTo(SceneObject& object) const { return adder_(object); }

  const FieldInfo* field(std::string_view name) const;
  const ActionInfo* action(std::string_view name) const;
  const EventInfo* event(std::string_view name) const;
  const std::vector<std::unique_ptr<FieldInfo>>& fields() const { return fields_; }
  const std::vector<std::unique_ptr<ActionInfo>>& actions() const { return actions_; }
  const std::vector<std::unique_ptr<EventInfo>>& events() const { return events_; }
  // True when a field refers to objects or components.
  bool holdsReferences() const { return holdsReferences_; }

 private:
  template <class T>
  friend class TypeBuilder;
  friend class ComponentRegistry;

  std::string name_;
  std::string about_;
  std::string sourceFile_;
  const std::type_info* type_;
  Adder adder_;
  std::unique_ptr<Component> prototype_;
  std::vector<std::unique_ptr<FieldInfo>> fields_;
  std::vector<std::unique_ptr<ActionInfo>> actions_;
  std::vector<std::unique_ptr<EventInfo>> events_;
  bool holdsReferences_ = false;
};

}  // namespace engine
