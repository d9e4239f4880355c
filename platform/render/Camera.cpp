#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/World.h"
#include "platform/render/Projection.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sky.h"

namespace engine {

Camera::Camera(const Camera& other)
    : Component(other),
      clearMode(other.clearMode),
      backgroundColor(other.backgroundColor),
      nearClipPlane(other.nearClipPlane),
      farClipPlane(other.farClipPlane),
      fieldOfView(other.fieldOfView),
      aspect(other.aspect),
      orthographic(other.orthographic),
      orthographicSize(other.orthographicSize),
      depth(other.depth),
      cullingMask(other.cullingMask),
      renderTarget(other.renderTarget) {}

glm::mat4 Camera::viewMatrix() const {
  if (view_) return *view_;
  // The inverse of the placement without scale, then z flipped: the camera looks down -z.
  glm::mat4 cameraToWorld =
      glm::translate(glm::mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
  return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
  if (projection_) return *projection_;
  return orthographic ? orthographicProjection(orthographicSize, aspect, nearClipPlane, farClipPlane)
                      : perspectiveProjection(fieldOfView, aspect, nearClipPlane, farClipPlane);
}

glm::mat4 Camera::obliqueProjection(const glm::vec4& cameraSpacePlane) const {
  return engine::obliqueProjection(projectionMatrix(), cameraSpacePlane);
}

void Camera::render() {
  if (!isAlive() || !object().effectiveActive()) return;
  if (renderTarget && renderTarget->isDestroyed()) return;
  World& world = this->world();
  RenderSystem* system = world.tryOf<RenderSystem>();

  DrawList draw;
  draw.camera = Handle<Camera>(this);
  draw.cameraName = object().name();
  draw.worldToCamera = viewMatrix();
  draw.projection = projectionMatrix();
  draw.clearMode = clearMode;
  draw.backgroundColor = backgroundColor;
  if (clearMode == ClearMode::sky) {
    Sky* own = getComponent<Sky>();
    if (own && own->enabled() && own->material) {
      draw.sky = own->material;
    } else if (system) {
      draw.sky = system->settings().skyMaterial();
    }
  }
  draw.target = renderTarget;
  draw.cullingMask = cullingMask;
  draw.invertCulling = system && system->invertCulling();
  draw.pixelLights = world.quality().pixelLights();

  // The renderers to draw, taken before any callback runs: callbacks may create objects.
  std::vector<Handle<Renderer>> visible;
  for (Renderer* renderer : world.findAll<Renderer>()) {
    if (renderer->isLive() && cullingMask.contains(renderer->layer)) visible.emplace_back(renderer);
  }
  Component* previous = world.currentCamera();
  Handle<Component> previousCamera(previous);
  for (const Handle<Renderer>& handle : visible) {
    Renderer* renderer = handle.get();
    if (!renderer || !renderer->isLive()) continue;
    world.setCurrentCamera(this);
    world.sendBeforeDrawn(renderer->object());
    renderer = handle.get();
    if (!renderer || !renderer->isLive()) continue;  // a callback switched it off
    draw.items.push_back(
        DrawItem{handle, renderer->layer, renderer->transform().toWorldMatrix(), renderer->materials});
  }
  world.setCurrentCamera(previousCamera.get());

  ++renderCount_;
  if (system) system->recordDraw(draw);
  lastDraw_ = std::move(draw);
}

}  // namespace engine
