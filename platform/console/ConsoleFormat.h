#pragma once
// How the console writes what it prints: numbers rounded to 1e-4 in their shortest form, paths of
// names from a root, and an object's line. The platform areas write the lines of their own things
// (a camera, a material, a sound) with these. Lines are stable from run to run for the same scene
// and script.

#include <string>

#include <glm/glm.hpp>

namespace engine {
class ComponentRegistry;
class SceneObject;
}  // namespace engine

namespace console {

namespace format {

std::string number(float value);
std::string vector(const glm::vec3& v);
std::string colour(const glm::vec4& c);
// Euler angles in [0, 360), rounded like numbers (359.99996 prints as 0, not 360).
std::string angles(const glm::vec3& degrees);
std::string pathOf(const engine::SceneObject& object);

// "<path> id <id> active <own>/<effective> tag <tag> [<component types>]"
std::string objectLine(const engine::SceneObject& object, const engine::ComponentRegistry& registry);

}  // namespace format
}  // namespace console
