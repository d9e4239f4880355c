/*
 * Builds the text the console prints for values and objects. Vectors, colours and angles all pass
 * through number(), so they share its rounding, and objectLine() starts from pathOf().
 */
#include "platform/console/ConsoleFormat.h"

#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneObject.h"

namespace console::format {

std::string number(float value) {
  // Rounding in double drops the digits a float gains when widened: 0.1f is about 0.1000000015 and
  // prints as 0.1.
  double rounded = std::round(static_cast<double>(value) * 1e4) / 1e4;
  // A tiny negative such as -0.00001 rounds to -0.0, which equals 0.0; assigning 0.0 drops its
  // minus sign.
  if (rounded == 0.0) rounded = 0.0;
  return fmt::format("{}", rounded);
}

std::string vector(const glm::vec3& v) {
  return fmt::format("{} {} {}", number(v.x), number(v.y), number(v.z));
}

std::string colour(const glm::vec4& c) {
  return fmt::format("({} {} {} {})", number(c.r), number(c.g), number(c.b), number(c.a));
}

std::string angles(const glm::vec3& degrees) {
  auto wrapped = [](float angle) {
    double rounded = std::round(static_cast<double>(angle) * 1e4) / 1e4;
    // Only one turn is taken off and negative angles stay as they are, so callers pass angles
    // already within one turn.
    return static_cast<float>(rounded >= 360.0 ? rounded - 360.0 : rounded);
  };
  return vector({wrapped(degrees.x), wrapped(degrees.y), wrapped(degrees.z)});
}

std::string pathOf(const engine::SceneObject& object) {
  std::string path = object.name();
  // Climbs to the root, putting each parent's name in front.
  for (engine::Transform* p = object.transform().parent(); p; p = p->parent())
    path = p->object().name() + "/" + path;
  return path;
}

std::string objectLine(const engine::SceneObject& object, const engine::ComponentRegistry& registry) {
  std::string types;
  for (const auto& c : object.allComponents()) {
    if (!c->isAlive() || c.get() == &object.transform()) continue;
    const engine::ComponentInfo* info = registry.find(*c->type().info);
    // A type the registry does not find is still listed, by typeName().
    types += (types.empty() ? "" : ", ") + (info ? info->name() : registry.typeName(*c->type().info));
  }
  // An object without a tag leaves the tag out.
  const std::string tag = object.tag().empty() ? std::string() : " tag " + object.tag();
  return fmt::format("{} id {} active {}/{}{} [{}]", pathOf(object), object.id(), object.ownActive(),
                     object.effectiveActive(), tag, types);
}

}  // namespace console::format
