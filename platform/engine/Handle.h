#pragma once
// Weak references between objects and components.
//
// Every object and component owns an Anchor; handles share it. Destroying the target clears the anchor,
// so every handle to it reads as empty from then on instead of dangling.

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/engine/Referable.h"

namespace engine {

// Thrown when code uses an empty handle as if it held something. The frame loop catches it per
// callback, logs one line and carries on, so a missing scene reference never stops the game.
class EmptyHandleError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  // A handle to a live entity (nullptr gives an empty handle).
  Handle(T* target) {
    if (target && target->isAlive()) {
      anchor_ = static_cast<const Referable*>(target)->anchor();
      target_ = target;
    }
  }
  Handle(T& target) : Handle(&target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : anchor_(other.anchor_), target_(other.target_) {}

  // The target, or nullptr once it has been destroyed.
  T* get() const { return anchor_ && anchor_->target ? target_ : nullptr; }
  // The target; throws EmptyHandleError when empty.
  T& operator*() const { return *require(); }
  T* operator->() const { return require(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Handle(); }

  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

 private:
  template <class U>
  friend class Handle;

  T* require() const {
    T* target = get();
    if (!target) throw EmptyHandleError("empty reference used");
    return target;
  }

  std::shared_ptr<Anchor> anchor_;
  T* target_ = nullptr;
};

}  // namespace engine
