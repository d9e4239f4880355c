#pragma once
// The triangles of the stand-in shapes the window draws renderers with: a unit box, a cylinder along y
// (diameter 1, height 1), a sphere (diameter 1) and a flat plane (1 x 1, facing up), all centred on
// the origin so a renderer's size scales them. Triangles wind counter-clockwise seen from outside.

#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Renderer.h"

namespace app {

struct MeshVertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
};

class ShapeMesh {
 public:
  // Three vertices per triangle. A named mesh the window does not know is drawn as a box.
  static std::vector<MeshVertex> make(engine::MeshShape shape);
  // A strip on the ground under `points` (a skid mark), `width` across, lifted by `lift`; two
  // triangles per segment, facing up. Fewer than two points give nothing.
  static std::vector<MeshVertex> trail(const std::vector<glm::vec3>& points, float width, float lift);
};

}  // namespace app
