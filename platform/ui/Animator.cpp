#include "platform/ui/Animator.h"

namespace engine {

void Animator::setBool(std::string_view name, bool value) {
  auto found = parameters_.find(name);
  if (found == parameters_.end()) {
    parameters_.emplace(std::string(name), value);
  } else {
    found->second = value;
  }
  // By index, on a copied handle: showing a panel runs its callbacks, which may add links.
  for (std::size_t i = 0; i < links_.size(); ++i) {
    if (links_[i].first != name) continue;
    Handle<GameObject> object = links_[i].second;
    if (object) object->setActive(value);
  }
}

bool Animator::getBool(std::string_view name) const {
  auto found = parameters_.find(name);
  return found != parameters_.end() && found->second;
}

void Animator::link(std::string_view name, GameObject& object) {
  links_.emplace_back(std::string(name), Handle<GameObject>(object));
  object.setActive(getBool(name));
}

}  // namespace engine
