#pragma once
// How the console writes what it prints: numbers rounded to 1e-4 in their shortest form, paths of
// names from a root, and one line for each kind of thing a bug report asks about (an object, a
// camera, a material, a sound). Lines are stable from run to run for the same scene and script.

#include <string>

#include <glm/glm.hpp>

namespace audio {
class AudioSource;
}  // namespace audio

namespace render {
class Camera;
class Material;
class Texture;
}  // namespace render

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
// The camera's settings, what it renders into and its matrices.
std::string cameraLine(const render::Camera& camera);
// "\"<name>\" color (...) <property>=<value> ..." for a material, "none" without one.
std::string materialLine(const render::Material* material);
// "\"<name>\" <width>x<height>", with a render texture's depth, shape and persistence.
std::string textureLine(const render::Texture* texture);
std::string audioLine(const audio::AudioSource& source);

}  // namespace format
}  // namespace console
