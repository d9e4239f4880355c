#pragma once
// Components: the behaviour attached to objects. A component overrides the callbacks it needs; the
// world calls only the ones a type overrides (found at compile time), from lists kept per callback.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/engine/Entity.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class World;
class Collider;
class Component;

enum class Callback : std::uint8_t {
  awake,               // created (once, when its object is first active)
  onEnable,            // enabled while its object is active
  start,               // before its first per-frame step (frame step 2)
  update,              // per frame (step 4)
  lateUpdate,          // late per frame (step 6)
  fixedUpdate,         // per physics step (step 3)
  onTriggerEnter,      // a collider started touching a trigger
  onTriggerStay,       // ... still touches it, once per physics step
  onTriggerExit,       // ... stopped touching it
  onCollisionEnter,    // two solid colliders started touching (once, until they have parted)
  onWillRenderObject,  // its object is about to be drawn for the current camera (step 7)
  onDisable,           // disabled, deactivated or about to be destroyed
  onDestroy,           // destroyed
  onApplicationPause,  // the application was paused or resumed
  count
};
using CallbackMask = std::uint32_t;
constexpr CallbackMask callbackBit(Callback c) {
  return CallbackMask{1} << static_cast<int>(c);
}

// What the world knows of each component type: which callbacks it implements and how to copy it.
struct ComponentType {
  const std::type_info* info = nullptr;
  CallbackMask callbacks = 0;
  std::unique_ptr<Component> (*clone)(const Component&) = nullptr;
  bool has(Callback c) const { return (callbacks & callbackBit(c)) != 0; }
};

template <class T>
const ComponentType& componentTypeOf();

class Component : public Entity {
 public:
  Component() = default;
  // A copy has its own identity and is attached by the world; only the enabled flag carries over.
  Component(const Component& other) : Entity(other), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  World& world() const;
  const std::string& name() const;
  const ComponentType& type() const { return *type_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, awake and on an object that is active in the hierarchy.
  bool isLive() const { return live_; }

  template <class T>
  T* getComponent() const;

  // Starts a routine owned by this component; its first step runs before this returns.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(RoutineHandle handle);
  void stopAllRoutines();

  // Callbacks (see Callback). Override the ones the component needs.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void fixedUpdate() {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerStay(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  virtual void onCollisionEnter(Collider&) {}
  virtual void onWillRenderObject() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onApplicationPause(bool /*paused*/) {}

 private:
  friend class World;
  friend class SceneObject;

  SceneObject* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool live_ = false;  // onEnable has run and onDisable has not since
};

// The callbacks a type overrides: a member that T does not override still has Component's type.
template <class T>
constexpr CallbackMask callbacksOf() {
  CallbackMask mask = 0;
#define ENGINE_CALLBACK(name)                                                    \
  if constexpr (!std::is_same_v<decltype(&T::name), decltype(&Component::name)>) \
    mask |= callbackBit(Callback::name);
  ENGINE_CALLBACK(awake)
  ENGINE_CALLBACK(onEnable)
  ENGINE_CALLBACK(start)
  ENGINE_CALLBACK(update)
  ENGINE_CALLBACK(lateUpdate)
  ENGINE_CALLBACK(fixedUpdate)
  ENGINE_CALLBACK(onTriggerEnter)
  ENGINE_CALLBACK(onTriggerStay)
  ENGINE_CALLBACK(onTriggerExit)
  ENGINE_CALLBACK(onCollisionEnter)
  ENGINE_CALLBACK(onWillRenderObject)
  ENGINE_CALLBACK(onDisable)
  ENGINE_CALLBACK(onDestroy)
  ENGINE_CALLBACK(onApplicationPause)
#undef ENGINE_CALLBACK
  return mask;
}

template <class T>
const ComponentType& componentTypeOf() {
  static_assert(std::is_base_of_v<Component, T>);
  static const ComponentType type{&typeid(T), callbacksOf<T>(),
                                  [](const Component& original) -> std::unique_ptr<Component> {
                                    if constexpr (std::is_copy_constructible_v<T>) {
                                      return std::make_unique<T>(static_cast<const T&>(original));
                                    } else {
                                      return nullptr;
                                    }
                                  }};
  return type;
}

}  // namespace engine
