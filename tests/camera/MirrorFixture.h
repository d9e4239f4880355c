#pragma once
// A world with rendering, viewing cameras and mirrors, and a probe that notes what it sees each
// time a camera is about to draw its object.

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "camera/MirrorReflection.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"

namespace mirror_test {

// What a probe saw in one before-drawn callback.
struct Sighting {
  render::Camera* camera = nullptr;
  glm::vec3 cameraPosition{0.0f};
  glm::vec3 cameraEuler{0.0f};
  bool invertCulling = false;
  int pixelLights = -1;
  bool insideReflection = false;
  std::shared_ptr<render::Texture> reflectionTexture;  // of the probe's object's first material
};

class Probe : public engine::Component {
 public:
  std::vector<Sighting> seen;

  void beforeDrawn() override {
    Sighting s;
    s.camera = dynamic_cast<render::Camera*>(world().currentCamera());
    if (s.camera) {
      s.cameraPosition = s.camera->transform().position();
      s.cameraEuler = s.camera->transform().angles();
    }
    s.invertCulling = world().of<render::RenderSystem>().invertCulling();
    s.pixelLights = world().quality().pixelLights();
    s.insideReflection = MirrorReflection::insideRendering();
    if (auto* renderer = component<render::Renderer>(); renderer && renderer->material()) {
      s.reflectionTexture = renderer->material()->texture(MirrorReflection::reflectionTextureProperty);
    }
    seen.push_back(s);
  }
  // The sightings made by `camera`.
  std::vector<Sighting> by(const render::Camera* camera) const {
    std::vector<Sighting> found;
    for (const Sighting& s : seen) {
      if (s.camera == camera) found.push_back(s);
    }
    return found;
  }
};

inline std::shared_ptr<render::Material> surface(const std::string& name) {
  auto material = std::make_shared<render::Material>(name);
  material->declareTexture(std::string(MirrorReflection::reflectionTextureProperty));
  return material;
}

class MirrorTest : public ::testing::Test {
 protected:
  engine::World world;
  render::RenderSystem& rendering = world.install(std::make_unique<render::RenderSystem>());

  // A camera at `position` looking at `lookAt`.
  render::Camera& viewer(const std::string& name, const glm::vec3& position,
                         const glm::vec3& lookAt = glm::vec3(0.0f)) {
    engine::SceneObject& object = world.createObject(name);
    object.transform().setPosition(position);
    object.transform().lookAt(lookAt);
    return object.add<render::Camera>();
  }

  // A mirror at `position` whose normal is `up`, drawn with `materials` (one reflecting surface
  // when none are given).
  MirrorReflection& mirror(const std::string& name, const glm::vec3& position = glm::vec3(0.0f),
                           const glm::vec3& up = glm::vec3(0, 1, 0),
                           std::vector<std::shared_ptr<render::Material>> materials = {}) {
    engine::SceneObject& object = world.createObject(name);
    object.transform().setPosition(position);
    object.transform().setRotation(rotationTo(up));
    auto& renderer = object.add<render::Renderer>();
    renderer.materials = materials.empty() ? std::vector{surface(name + " surface")} : std::move(materials);
    return object.add<MirrorReflection>();
  }

  Probe& probe(const std::string& name, const glm::vec3& position, int layer = 0) {
    engine::SceneObject& object = world.createObject(name);
    object.transform().setPosition(position);
    object.add<render::Renderer>().layer = layer;
    return object.add<Probe>();
  }

  static glm::quat rotationTo(const glm::vec3& up) {
    glm::vec3 from(0, 1, 0);
    glm::vec3 to = glm::normalize(up);
    float cosine = glm::dot(from, to);
    if (cosine < -0.9999f) return glm::angleAxis(glm::pi<float>(), glm::vec3(1, 0, 0));
    if (cosine > 0.9999f) return glm::quat(1, 0, 0, 0);
    return glm::angleAxis(std::acos(cosine), glm::normalize(glm::cross(from, to)));
  }

  // The world reflected in the plane (normal n through point p).
  static glm::vec3 reflect(const glm::vec3& point, const glm::vec3& n, const glm::vec3& p) {
    return point - 2.0f * glm::dot(point - p, n) * n;
  }
};

}  // namespace mirror_test
