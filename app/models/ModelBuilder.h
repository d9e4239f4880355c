#pragma once
// The solids model files are made of, as triangles placed by a matrix (a rotation and a positive
// scale, then a move): a box, a cylinder along y that may taper to a cone, a sphere, and a prism (a
// convex outline in the z-y plane drawn out along x). Each fits the unit box round the origin before
// it is placed; each vertex gets a normal and a texture coordinate.

#include <vector>

#include <glm/glm.hpp>

#include "app/models/Model.h"

namespace app {

class ModelBuilder {
 public:
  explicit ModelBuilder(std::vector<ModelVertex>& out) : out_(out) {}

  void box(const glm::mat4& place);
  // `taper`: the top's diameter as a share of the bottom's (0: a cone). `segments` >= 3.
  void cylinder(const glm::mat4& place, int segments, float taper);
  void sphere(const glm::mat4& place, int segments);
  // `outline`: (z, y) points of a convex polygon, either way round; fewer than three gives nothing.
  void prism(const glm::mat4& place, const std::vector<glm::vec2>& outline);
  // Triangles given as they are (three vertices each), placed.
  void triangles(const glm::mat4& place, const std::vector<ModelVertex>& vertices);

  // The vertices from `first` on, reflected through the x = 0 plane (turned back to face outward).
  void mirrorX(std::size_t first);

 private:
  // One triangle, wound counter-clockwise seen from the side `facing` points to.
  void triangle(const ModelVertex& a, const ModelVertex& b, const ModelVertex& c, const glm::vec3& facing);
  void place(std::size_t first, const glm::mat4& place);

  std::vector<ModelVertex>& out_;
};

}  // namespace app
