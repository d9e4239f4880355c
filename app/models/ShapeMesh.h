#pragma once
// The triangles of the stand-in shapes the window draws renderers with: a unit box, a cylinder along y
// (diameter 1, height 1), a sphere (diameter 1) and a flat plane (1 x 1, facing up), all centred on
// the origin so a renderer's size scales them. Triangles wind counter-clockwise seen from outside.

#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Renderer.h"

namespace app {

// What the scene shader takes per vertex: the colour multiplies the material's, the uv places a
// picture (the stand-in shapes give each face the whole of it).
struct MeshVertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec4 colour{1.0f};
  glm::vec2 uv{0.0f};
};

class ShapeMesh {
 public:
  // Three vertices per triangle. A named mesh the window does not know is drawn as a box.
  static std::vector<MeshVertex> make(render::MeshShape shape);
  // A strip on the ground under `points` (a skid mark), `width` across, lifted by `lift`; two
  // triangles per segment, facing up. Fewer than two points give nothing. Its vertices' alpha is
  // `opacity`, thinning to nothing over the oldest `fadePoints` points; u runs 0 to 1 across, v along
  // (one per `width` travelled).
  static std::vector<MeshVertex> trail(const std::vector<glm::vec3>& points, float width, float lift,
                                       float opacity = 1.0f, int fadePoints = 0);
};

}  // namespace app
