#include "platform/ui/Animator.h"

namespace ui {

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
    engine::Handle<engine::SceneObject> object = links_[i].second;
    if (object) object->setActive(value);
  }
}

bool Animator::getBool(std::string_view name) const {
  auto found = parameters_.find(name);
  return found != parameters_.end() && found->second;
}

void Animator::link(std::string_view name, engine::SceneObject& object) {
  links_.emplace_back(std::string(name), engine::Handle<engine::SceneObject>(object));
  object.setActive(getBool(name));
}

std::vector<AnimatorParameter> Animator::parameterList() const {
  std::vector<AnimatorParameter> list;
  for (const auto& [name, value] : parameters_) list.push_back(AnimatorParameter{name, value});
  return list;
}

void Animator::setParameterList(std::vector<AnimatorParameter> parameters) {
  for (const AnimatorParameter& parameter : parameters) setBool(parameter.name, parameter.value);
}

std::vector<AnimatorLink> Animator::linkList() const {
  std::vector<AnimatorLink> list;
  for (const auto& [name, object] : links_) list.push_back(AnimatorLink{name, object});
  return list;
}

void Animator::setLinkList(std::vector<AnimatorLink> links) {
  links_.clear();
  for (AnimatorLink& entry : links) {
    if (engine::SceneObject* object = entry.object.get()) link(entry.name, *object);
  }
}

void Animator::describe(engine::TypeBuilder<Animator>& t) {
  t.name("Animator");
  t.about(
      "Named on/off parameters that open and close the menus' panels: a linked object shows exactly while "
      "its parameter is on.");
  // Written in the order of their names, links before parameters: each linked object ends up shown
  // exactly while its parameter is true, either way round.
  t.property("parameters", &Animator::parameterList, &Animator::setParameterList);
  t.property("links", &Animator::linkList, &Animator::setLinkList);
}

}  // namespace ui
