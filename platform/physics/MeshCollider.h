#pragma once
// A fixed triangle mesh, for ground and other static geometry.

#include <utility>
#include <vector>

#include "platform/physics/PhysicsCollider.h"

namespace physics {

class MeshCollider final : public PhysicsCollider {
 public:
  // Vertices in the object's local coordinates; three indices per triangle. Indices out of range
  // leave the mesh empty (and log nothing: the game keeps running without that ground).
  void setMesh(std::vector<glm::vec3> vertices, std::vector<int> indices);
  const std::vector<glm::vec3>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  // A flat grid of `cells` x `cells` squares, `size` metres across, centred on the object.
  void setFlatGrid(float size, int cells);

  void buildShape(ShapeData& out, const glm::vec3& scale) const override;
  bool fixedOnly() const override { return true; }

  // Files write the mesh as two lists, "vertices": [[x, y, z], ...] and "indices": [0, 1, 2, ...];
  // they are checked when the shape is built.
  static void describe(engine::TypeBuilder<MeshCollider>& t);

 private:
  void setVertices(std::vector<glm::vec3> vertices) { setMesh(std::move(vertices), indices_); }
  void setIndices(std::vector<int> indices) { setMesh(vertices_, std::move(indices)); }

  std::vector<glm::vec3> vertices_;
  std::vector<int> indices_;
};

}  // namespace physics
