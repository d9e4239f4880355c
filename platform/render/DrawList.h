#pragma once
// What one camera render draws, in order: kept by the camera (its last render) and by the
// RenderSystem (every render of the frame, in the order they finished), so headless runs and tests
// can see what the window would draw and the window draws from the same lists. The camera and the
// frame's record share one list; a camera fills its list again in place at its next render, once
// the record has let go of it, so a steady scene builds its lists without allocating.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Handle.h"
#include "platform/render/Layers.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"

namespace render {

class Camera;
class Renderer;

enum class ClearMode { sky, solidColor, depth, nothing };

// The window draws the renderer's shape with the renderer's materials as they are when it draws.
struct DrawItem {
  engine::Handle<Renderer> renderer;
  int layer = 0;
  glm::mat4 localToWorld{1.0f};
};

struct DrawList {
  engine::Handle<Camera> camera;
  std::string cameraName;  // the camera's object, for messages and overlays
  glm::mat4 worldToCamera{1.0f};
  glm::mat4 projection{1.0f};
  ClearMode clearMode = ClearMode::sky;
  glm::vec4 backgroundColor{0.0f};
  std::shared_ptr<Material> sky;          // the sky cleared to, or nullptr
  std::shared_ptr<RenderTexture> target;  // nullptr: the screen
  LayerMask drawnLayers = LayerMask::everything();
  bool invertCulling = false;  // front faces culled instead of back faces
  int pixelLights = 0;
  std::vector<DrawItem> items;
};

}  // namespace render
