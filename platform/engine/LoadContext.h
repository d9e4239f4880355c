#pragma once
// What a field kind sees while it reads a value: where in the file it is (for the one error message),
// and how references and named resources (materials ...) are found. The scene loader checks a file
// with one context and builds it with another; the console sets fields of the live scene with a third.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Component;
class Referable;
class ComponentRegistry;

// What a reference field wants: the object itself, or a component of some type on it.
struct ReferenceQuery {
  const std::type_info* type = nullptr;  // the handle's target type (SceneObject, Transform, a component)
  // True when a component fits the handle (a dynamic_cast); nullptr when the object itself is wanted.
  bool (*accepts)(const Component&) = nullptr;
  bool wantsObject() const { return accepts == nullptr; }
};

class LoadContext {
 public:
  explicit LoadContext(const ComponentRegistry& registry) : registry_(&registry) {}
  LoadContext(const LoadContext&) = delete;
  LoadContext& operator=(const LoadContext&) = delete;
  virtual ~LoadContext() = default;

  const ComponentRegistry& registry() const { return *registry_; }

  // Records what is wrong at the current place (the first error wins); returns false so that a kind
  // can `return context.fail(...)`.
  bool fail(std::string what);
  bool failed() const { return !error_.empty(); }
  // "<place>: <what>" of the first error ("top level: <what>" when it has no place).
  const std::string& error() const { return error_; }
  // Just <what> of the first error.
  const std::string& reason() const { return reason_; }

  // The place is a JSON pointer kept as a stack of keys and indices.
  void enter(std::string_view key) { place_.push_back({key, 0, false}); }
  void enter(std::size_t index) { place_.push_back({{}, index, true}); }
  void leave() { place_.pop_back(); }
  // The current place as a JSON pointer ("/objects/2/components/0/fields/speed").
  std::string place() const;

  // True while a file is only being checked: nothing exists yet, references resolve to nothing.
  virtual bool checking() const = 0;
  // Finds what a reference value names ("Canvas/Panel", {"object": ..., "component": ...},
  // {"template": ...}, or null); `target` is the entity, or nullptr when checking or for null.
  virtual bool resolve(const nlohmann::json& value, const ReferenceQuery& query, Referable*& target) = 0;
  // Finds a named resource of a section of the file ("materials"); `resource` stays empty when checking.
  virtual bool resource(std::string_view section, const nlohmann::json& value,
                        std::shared_ptr<void>& resource) = 0;

 private:
  struct Segment {
    std::string_view key;
    std::size_t index;
    bool isIndex;
  };
  const ComponentRegistry* registry_;
  std::vector<Segment> place_;
  std::string error_;
  std::string reason_;
};

// Enters a place for the lifetime of the guard.
class PlaceGuard {
 public:
  PlaceGuard(LoadContext& context, std::string_view key) : context_(context) { context.enter(key); }
  PlaceGuard(LoadContext& context, std::size_t index) : context_(context) { context.enter(index); }
  PlaceGuard(const PlaceGuard&) = delete;
  PlaceGuard& operator=(const PlaceGuard&) = delete;
  ~PlaceGuard() { context_.leave(); }

 private:
  LoadContext& context_;
};

// The JSON type of a value in words, for messages ("a string", "an array", "null").
std::string describeJson(const nlohmann::json& value);

}  // namespace engine
