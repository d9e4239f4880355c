/*
 * Keeps a material's named properties in one map from name to variant. The declare functions add
 * an entry or replace it, kind included. The typed setters and getters go through the two private
 * templates, which turn down a missing name or a different kind, so setting a value never adds a
 * property or changes its kind.
 */
#include "platform/render/Material.h"

namespace render {

template <class T>
bool Material::set(std::string_view name, T value) {
  auto found = properties_.find(name);
  if (found == properties_.end() || !std::holds_alternative<T>(found->second)) return false;
  found->second = std::move(value);
  return true;
}

template <class T>
const T* Material::get(std::string_view name) const {
  // An undeclared name and a value of another kind both give nullptr, which the typed getters turn
  // into their defaults.
  auto found = properties_.find(name);
  return found == properties_.end() ? nullptr : std::get_if<T>(&found->second);
}

const std::vector<std::string>& Material::surfaceNames() {
  // The order must match Surface: makeMaterial casts a position in this list to the enumeration,
  // so "road" at index 2 becomes Surface::road.
  static const std::vector<std::string> names = {"plain", "asphalt", "road", "grass", "concrete", "glow"};
  return names;
}

std::vector<std::string> Material::propertyNames() const {
  std::vector<std::string> names;
  for (const auto& entry : properties_) names.push_back(entry.first);
  return names;
}

Material::PropertyKind Material::propertyKind(std::string_view name) const {
  auto found = properties_.find(name);
  if (found == properties_.end()) return PropertyKind::none;
  // Listed in the order of Value's alternatives, since index() picks the entry: a glm::vec4 has
  // index 1 and gives color.
  constexpr PropertyKind kinds[] = {PropertyKind::texture, PropertyKind::color, PropertyKind::number};
  return kinds[found->second.index()];
}

void Material::declareTexture(std::string name, std::shared_ptr<Texture> texture) {
  properties_.insert_or_assign(std::move(name), Value(std::move(texture)));
}

void Material::declareColor(std::string name, const glm::vec4& color) {
  properties_.insert_or_assign(std::move(name), Value(color));
}

void Material::declareFloat(std::string name, float value) {
  properties_.insert_or_assign(std::move(name), Value(value));
}

bool Material::setTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  return set(name, std::move(texture));
}

std::shared_ptr<Texture> Material::texture(std::string_view name) const {
  const auto* texture = get<std::shared_ptr<Texture>>(name);
  return texture ? *texture : nullptr;
}

bool Material::setColor(std::string_view name, const glm::vec4& color) {
  return set(name, color);
}

glm::vec4 Material::color(std::string_view name) const {
  const auto* color = get<glm::vec4>(name);
  return color ? *color : glm::vec4(0.0f);
}

bool Material::setFloat(std::string_view name, float value) {
  return set(name, value);
}

float Material::floatValue(std::string_view name) const {
  const auto* value = get<float>(name);
  return value ? *value : 0.0f;
}

}  // namespace render
