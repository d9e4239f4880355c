#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/World.h"
#include "platform/render/Projection.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sky.h"

namespace render {

Camera::Camera(const Camera& other)
    : engine::Component(other),
      clearMode(other.clearMode),
      backgroundColor(other.backgroundColor),
      nearDistance(other.nearDistance),
      farDistance(other.farDistance),
      fieldOfView(other.fieldOfView),
      aspect(other.aspect),
      orthographic(other.orthographic),
      orthoHalfHeight(other.orthoHalfHeight),
      depth(other.depth),
      drawnLayers(other.drawnLayers),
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
  return orthographic ? orthographicProjection(orthoHalfHeight, aspect, nearDistance, farDistance)
                      : perspectiveProjection(fieldOfView, aspect, nearDistance, farDistance);
}

glm::mat4 Camera::obliqueProjection(const glm::vec4& cameraSpacePlane) const {
  return render::obliqueProjection(projectionMatrix(), cameraSpacePlane);
}

void Camera::render() {
  if (!isAlive() || !object().effectiveActive()) return;
  if (renderTarget && renderTarget->isDestroyed()) return;
  engine::World& world = this->world();
  RenderSystem* system = world.tryOf<RenderSystem>();

  // This camera's list is filled again in place unless the frame's record still shows it, or a
  // render of this camera under way (a callback rendering it again) is filling it.
  std::shared_ptr<DrawList> list = lastDraw_;
  if (list.use_count() > 2) list = std::make_shared<DrawList>();
  DrawList& draw = *list;
  if (draw.camera.get() != this) draw.camera = engine::Handle<Camera>(this);
  draw.cameraName = object().name();
  draw.worldToCamera = viewMatrix();
  draw.projection = projectionMatrix();
  draw.clearMode = clearMode;
  draw.backgroundColor = backgroundColor;
  draw.sky = nullptr;
  if (clearMode == ClearMode::sky) {
    Sky* own = component<Sky>();
    if (own && own->enabled() && own->material) {
      draw.sky = own->material;
    } else if (system) {
      draw.sky = system->settings().skyMaterial();
    }
  }
  draw.target = renderTarget;
  draw.drawnLayers = drawnLayers;
  draw.invertCulling = system && system->invertCulling();
  draw.pixelLights = world.quality().pixelLights();

  // The renderers to draw, taken before any callback runs: callbacks may create objects. (A render
  // inside this one gets storage of its own: this one has taken visible_'s.)
  std::vector<Renderer*> visible = std::move(visible_);
  visible.clear();
  world.findLive<Renderer>(visible, [this](const Renderer& r) { return drawnLayers.contains(r.layer); });
  engine::Handle<engine::Component> previousCamera(world.currentCamera());
  std::size_t drawn = 0;
  for (Renderer* renderer : visible) {
    // Destroyed ones are not live, and their memory lasts until the end of the frame.
    if (!renderer->isLive()) continue;
    world.setCurrentCamera(this);
    world.sendBeforeDrawn(renderer->object());
    if (!renderer->isLive()) continue;  // a callback switched it off
    if (drawn == draw.items.size()) draw.items.emplace_back();
    DrawItem& item = draw.items[drawn++];
    if (item.renderer.get() != renderer) item.renderer = engine::Handle<Renderer>(renderer);
    item.layer = renderer->layer;
    item.localToWorld = renderer->transform().toWorldMatrix();
  }
  draw.items.resize(drawn);
  visible_ = std::move(visible);
  world.setCurrentCamera(previousCamera.get());

  ++renderCount_;
  lastDraw_ = list;
  if (system) system->recordDraw(std::move(list));
}

}  // namespace render
