#pragma once
// A component's link to its state inside the physics. A copy of the component (a template's copy)
// starts unlinked and builds its own state when it is enabled.

namespace physics {

template <class T>
class PhysicsLink {
 public:
  PhysicsLink() = default;
  PhysicsLink(const PhysicsLink&) {}
  PhysicsLink& operator=(const PhysicsLink&) { return *this; }

  T* get() const { return target_; }
  T* operator->() const { return target_; }
  explicit operator bool() const { return target_ != nullptr; }
  void set(T* target) { target_ = target; }
  void reset() { target_ = nullptr; }

 private:
  T* target_ = nullptr;
};

}  // namespace physics
