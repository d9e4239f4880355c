#pragma once
// Components: the behaviour attached to objects. A component overrides the callbacks it needs; the
// world calls only the ones a type overrides (found at compile time), from lists kept per callback.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/engine/Handle.h"
#include "platform/engine/Referable.h"
#include "platform/engine/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class World;
class Collider;
class Component;

enum class Callback : std::uint8_t {
  onCreate,          // created (once, when its object is first active)
  onSwitchOn,        // enabled while its object is active
  onStart,           // before its first per-frame step (frame step 2)
  onFrame,           // per frame (step 4)
  onLateFrame,       // late per frame (step 6)
  onPhysicsStep,     // per physics step (step 3)
  onTriggerBegin,    // a collider started touching a trigger
  onTriggerTouch,    // ... still touches it, once per physics step
  onTriggerEnd,      // ... stopped touching it
  onCollisionBegin,  // two solid colliders started touching (once, until they have parted)
  beforeDrawn,       // its object is about to be drawn for the current camera (step 7)
  onSwitchOff,       // disabled, deactivated or about to be destroyed
  onRemove,          // destroyed
  onAppPause,        // the application was paused or resumed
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

class Component : public Referable {
 public:
  Component() = default;
  // A copy has its own identity and is attached by the world; only the enabled flag carries over.
  Component(const Component& other) : Referable(other), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  World& world() const;
  const std::string& name() const;
  const ComponentType& type() const { return *type_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, created and on an object that is active in the hierarchy.
  bool isLive() const { return live_; }

  template <class T>
  T* component() const;

  // Starts a routine owned by this component; its first step runs before this returns.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(RoutineHandle handle);
  void stopAllRoutines();

  // Callbacks (see Callback). Override the ones the component needs.
  virtual void onCreate() {}
  virtual void onSwitchOn() {}
  virtual void onStart() {}
  virtual void onFrame() {}
  virtual void onLateFrame() {}
  virtual void onPhysicsStep() {}
  virtual void onTriggerBegin(Collider&) {}
  virtual void onTriggerTouch(Collider&) {}
  virtual void onTriggerEnd(Collider&) {}
  virtual void onCollisionBegin(Collider&) {}
  virtual void beforeDrawn() {}
  virtual void onSwitchOff() {}
  virtual void onRemove() {}
  virtual void onAppPause(bool /*paused*/) {}

 private:
  friend class World;
  friend class SceneObject;
  friend class LiveList;
  friend class Removals;

  SceneObject* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool live_ = false;            // onSwitchOn has run and onSwitchOff has not since
  std::uint32_t liveLists_ = 0;  // the world's live lists (LiveList::bit) it is an entry of
};

// The callbacks a type overrides: a member that T does not override still has Component's type.
template <class T>
constexpr CallbackMask callbacksOf() {
  CallbackMask mask = 0;
#define ENGINE_CALLBACK(name)                                                    \
  if constexpr (!std::is_same_v<decltype(&T::name), decltype(&Component::name)>) \
    mask |= callbackBit(Callback::name);
  ENGINE_CALLBACK(onCreate)
  ENGINE_CALLBACK(onSwitchOn)
  ENGINE_CALLBACK(onStart)
  ENGINE_CALLBACK(onFrame)
  ENGINE_CALLBACK(onLateFrame)
  ENGINE_CALLBACK(onPhysicsStep)
  ENGINE_CALLBACK(onTriggerBegin)
  ENGINE_CALLBACK(onTriggerTouch)
  ENGINE_CALLBACK(onTriggerEnd)
  ENGINE_CALLBACK(onCollisionBegin)
  ENGINE_CALLBACK(beforeDrawn)
  ENGINE_CALLBACK(onSwitchOff)
  ENGINE_CALLBACK(onRemove)
  ENGINE_CALLBACK(onAppPause)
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
