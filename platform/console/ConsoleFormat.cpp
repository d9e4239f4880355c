#include "platform/console/ConsoleFormat.h"

#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "platform/audio/AudioSource.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"

namespace console::format {

namespace {

const char* clearModeName(render::ClearMode mode) {
  switch (mode) {
    case render::ClearMode::sky:
      return "sky";
    case render::ClearMode::solidColor:
      return "solidColor";
    case render::ClearMode::depth:
      return "depth";
    case render::ClearMode::nothing:
      return "nothing";
  }
  return "?";
}

std::string matrix(const glm::mat4& m) {
  std::string rows;
  for (int row = 0; row < 4; ++row) {
    if (row > 0) rows += "; ";
    rows += fmt::format("{} {} {} {}", number(m[0][row]), number(m[1][row]), number(m[2][row]),
                        number(m[3][row]));
  }
  return "(" + rows + ")";
}

}  // namespace

std::string number(float value) {
  double rounded = std::round(static_cast<double>(value) * 1e4) / 1e4;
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
    return static_cast<float>(rounded >= 360.0 ? rounded - 360.0 : rounded);
  };
  return vector({wrapped(degrees.x), wrapped(degrees.y), wrapped(degrees.z)});
}

std::string pathOf(const engine::SceneObject& object) {
  std::string path = object.name();
  for (engine::Transform* p = object.transform().parent(); p; p = p->parent())
    path = p->object().name() + "/" + path;
  return path;
}

std::string objectLine(const engine::SceneObject& object, const engine::ComponentRegistry& registry) {
  std::string types;
  for (const auto& c : object.allComponents()) {
    if (!c->isAlive() || c.get() == &object.transform()) continue;
    const engine::ComponentInfo* info = registry.find(*c->type().info);
    types += (types.empty() ? "" : ", ") + (info ? info->name() : registry.typeName(*c->type().info));
  }
  // An object without a tag leaves the tag out.
  const std::string tag = object.tag().empty() ? std::string() : " tag " + object.tag();
  return fmt::format("{} id {} active {}/{}{} [{}]", pathOf(object), object.id(), object.ownActive(),
                     object.effectiveActive(), tag, types);
}

std::string cameraLine(const render::Camera& camera) {
  return fmt::format(
      "id {} enabled {} depth {} clear {} cull 0x{:08x} fov {} near {} far {} aspect {} orthographic {} size "
      "{} "
      "target {} view {} projection {}",
      camera.id(), camera.enabled(), number(camera.depth), clearModeName(camera.clearMode),
      camera.drawnLayers.bits, number(camera.fieldOfView), number(camera.nearDistance),
      number(camera.farDistance), number(camera.aspect), camera.orthographic, number(camera.orthoHalfHeight),
      camera.renderTarget ? textureLine(camera.renderTarget.get()) : std::string("screen"),
      matrix(camera.viewMatrix()), matrix(camera.projectionMatrix()));
}

std::string textureLine(const render::Texture* texture) {
  if (!texture) return "none";
  std::string line = fmt::format("\"{}\" {}x{}", texture->name(), texture->width(), texture->height());
  if (const auto* target = dynamic_cast<const render::RenderTexture*>(texture)) {
    render::Persistence persistence = target->persistence();
    line += fmt::format(" depth {} powerOfTwo {} hidden {} notSaved {}{}", target->depthBits(),
                        target->isPowerOfTwo(), persistence.hidden, persistence.notSaved,
                        target->isDestroyed() ? " destroyed" : "");
  }
  return line;
}

std::string materialLine(const render::Material* material) {
  if (!material) return "none";
  std::string line = fmt::format("\"{}\" color {}", material->name(), colour(material->color()));
  for (const std::string& name : material->propertyNames()) {
    switch (material->propertyKind(name)) {
      case render::Material::PropertyKind::texture:
        line += fmt::format(" {}={}", name, textureLine(material->texture(name).get()));
        break;
      case render::Material::PropertyKind::color:
        line += fmt::format(" {}={}", name, colour(material->color(name)));
        break;
      case render::Material::PropertyKind::number:
        line += fmt::format(" {}={}", name, number(material->floatValue(name)));
        break;
      case render::Material::PropertyKind::none:
        break;
    }
  }
  return line;
}

std::string audioLine(const audio::AudioSource& source) {
  return fmt::format("clip \"{}\" playing {} time {} volume {} loop {} mute {} enabled {}", source.clip,
                     source.isPlaying(), number(static_cast<float>(source.time())), number(source.volume()),
                     source.loop, source.mute, source.enabled());
}

}  // namespace console::format
