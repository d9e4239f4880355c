#include "platform/engine/LiveList.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"

namespace engine {

namespace {

// Ids count down as the world makes objects and components, so a later one has a smaller id.
bool comesBefore(const Component* a, const Component* b) {
  int objectA = a->object().id();
  int objectB = b->object().id();
  return objectA != objectB ? objectA > objectB : a->id() > b->id();
}

}  // namespace

void LiveList::add(Component& component) {
  component.liveLists_ |= bit();
  entries_.push_back(&component);
}

const std::vector<Component*>& LiveList::walk() {
  tidy();
  if (placed_ < entries_.size()) {
    auto added = entries_.begin() + static_cast<std::ptrdiff_t>(placed_);
    if (!std::is_sorted(added, entries_.end(), comesBefore)) std::sort(added, entries_.end(), comesBefore);
    // New objects come after the old ones: the usual case needs no merge.
    if (placed_ > 0 && comesBefore(*added, *(added - 1))) {
      std::inplace_merge(entries_.begin(), added, entries_.end(), comesBefore);
    }
    placed_ = entries_.size();
  }
  return entries_;
}

void LiveList::tidy() {
  if (!stale_) return;
  stale_ = false;
  std::size_t kept = 0;
  std::size_t placedKept = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Component* component = entries_[i];
    if (!component->isLive()) {
      component->liveLists_ &= ~bit();
      continue;
    }
    if (i < placed_) ++placedKept;
    entries_[kept++] = component;
  }
  entries_.resize(kept);
  placed_ = placedKept;
}

}  // namespace engine
