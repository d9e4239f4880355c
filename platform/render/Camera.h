#pragma once
// A camera: how it clears, what it shows (culling mask) and how it projects. The RenderSystem
// renders every enabled camera each frame; a disabled camera renders only when told (render()).
//
// Headless, a render runs the before-drawn callbacks (beforeDrawn) of every visible renderer
// in the culling mask, with this camera as the world's current camera, and records a DrawList of
// what it would draw. The world-to-camera and projection matrices follow the placement and the
// fields unless set explicitly (a mirror's reflection camera sets both).

#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/render/DrawList.h"
#include "platform/render/Layers.h"
#include "platform/render/RenderTexture.h"

namespace render {

class Renderer;

class Camera : public engine::Component {
 public:
  Camera() = default;
  // A copy (of a template) keeps the fields and drops the explicit matrices and the last draw.
  Camera(const Camera& other);

  ClearMode clearMode = ClearMode::sky;
  glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
  float nearDistance = 0.3f;
  float farDistance = 1000.0f;
  float fieldOfView = 60.0f;    // vertical, degrees
  float aspect = 16.0f / 9.0f;  // width / height; the window sets it from its size
  bool orthographic = false;
  float orthoHalfHeight = 5.0f;  // half the height shown, world units
  float depth = 0.0f;            // cameras render in increasing depth (texture cameras first)
  LayerMask drawnLayers = LayerMask::everything();
  std::shared_ptr<RenderTexture> renderTarget;  // nullptr: the screen

  // World to camera space (camera looking down -z): from the placement unless set.
  glm::mat4 viewMatrix() const;
  void setViewMatrix(const glm::mat4& matrix) { view_ = matrix; }
  void resetViewMatrix() { view_.reset(); }
  // Camera to clip space: from the fields unless set.
  glm::mat4 projectionMatrix() const;
  void setProjectionMatrix(const glm::mat4& matrix) { projection_ = matrix; }
  void resetProjectionMatrix() { projection_.reset(); }
  // This camera's projection with its near plane on a camera-space plane (see obliqueProjection).
  glm::mat4 obliqueProjection(const glm::vec4& cameraSpacePlane) const;

  // Renders once now, enabled or not (nothing while its object is inactive or it is destroyed).
  void render();
  // What the last render drew (empty before the first).
  const DrawList& lastDraw() const { return *lastDraw_; }
  int renderCount() const { return renderCount_; }

  static void describe(engine::TypeBuilder<Camera>& t) {
    t.name("Camera");
    t.about(
        "A camera: what it shows (its drawn layers), how it clears and how it projects; every enabled one "
        "renders each frame.");
    t.field("clearMode", &Camera::clearMode);
    t.field("backgroundColor", &Camera::backgroundColor);
    t.field("nearDistance", &Camera::nearDistance);
    t.field("farDistance", &Camera::farDistance);
    t.field("fieldOfView", &Camera::fieldOfView);
    t.field("aspect", &Camera::aspect);
    t.field("orthographic", &Camera::orthographic);
    t.field("orthoHalfHeight", &Camera::orthoHalfHeight);
    t.field("depth", &Camera::depth);
    t.field("drawnLayers", &Camera::drawnLayers);
  }

 private:
  std::optional<glm::mat4> view_;
  std::optional<glm::mat4> projection_;
  // Shared with the frame's record (RenderSystem::frameDraws).
  std::shared_ptr<DrawList> lastDraw_ = std::make_shared<DrawList>();
  std::vector<Renderer*> visible_;  // kept for its storage: the renderers a render walks
  int renderCount_ = 0;
};

}  // namespace render
