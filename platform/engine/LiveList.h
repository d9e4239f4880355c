#pragma once
// The live components of one type (or derived from it), kept by the world as components are enabled
// and disabled, so that walking them costs nothing for the rest of the scene (see World::findLive).
//
// Entries stay in scene order: objects in creation order, each object's components in the order
// they were added (the order findAll gives). A component enabled since the last walk is appended and
// put in its place at the next walk; one disabled stays until then and is skipped (it is not live).

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

class LiveList {
 public:
  // True when a component is of the list's type.
  using Test = bool (*)(const Component&);

  LiveList(const std::type_info& type, Test test, int index) : type_(&type), test_(test), index_(index) {}

  const std::type_info& type() const { return *type_; }
  bool holds(const Component& component) const { return test_(component); }
  // The bit of Component::liveLists_ that says a component is an entry.
  std::uint32_t bit() const { return std::uint32_t{1} << index_; }

  // A component became live (once per entry: the caller checks bit()).
  void add(Component& component);
  // A member stopped being live: it leaves at the next walk or tidy.
  void markStale() { stale_ = true; }
  // Entries in scene order; every live member is among them, and some that are not live may be.
  const std::vector<Component*>& walk();
  // Drops entries that are not live (before destroyed components are freed).
  void tidy();

 private:
  const std::type_info* type_;
  Test test_;
  int index_;
  std::vector<Component*> entries_;
  std::size_t placed_ = 0;  // entries_[0, placed_) are in scene order; the rest were added since
  bool stale_ = false;
};

}  // namespace engine
