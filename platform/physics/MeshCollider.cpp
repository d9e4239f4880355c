/*
 * Keeps a triangle mesh as vertex and index lists and turns it into a Bullet mesh shape. Changes
 * go through setMesh, which replaces both lists and asks for a rebuild. The lists are checked only
 * in buildShape, so they may disagree for a while, as when a file sets the vertices before the
 * indices.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/physics/BulletRecords.h"

namespace physics {

void MeshCollider::setMesh(std::vector<glm::vec3> vertices, std::vector<int> indices) {
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  shapeChanged();
}

void MeshCollider::setFlatGrid(float size, int cells) {
  cells = cells < 1 ? 1 : cells;
  std::vector<glm::vec3> vertices;
  std::vector<int> indices;
  const float step = size / static_cast<float>(cells);
  // Centres the grid on the origin: size 10 with 2 cells gives step 5 and coordinates -5, 0 and 5.
  const float start = -0.5f * size;
  for (int z = 0; z <= cells; ++z) {
    for (int x = 0; x <= cells; ++x) {
      vertices.emplace_back(start + step * static_cast<float>(x), 0.0f, start + step * static_cast<float>(z));
    }
  }
  // One more vertex than cells in a row: with 2 cells, the square at x 1, z 1 has a = 1 * 3 + 1 =
  // 4 and the triangles 4, 7, 5 and 5, 7, 8.
  const int row = cells + 1;
  for (int z = 0; z < cells; ++z) {
    for (int x = 0; x < cells; ++x) {
      int a = z * row + x;
      // Counter-clockwise seen from above, so the faces look up.
      indices.insert(indices.end(), {a, a + row, a + 1, a + 1, a + row, a + row + 1});
    }
  }
  setMesh(std::move(vertices), std::move(indices));
}

void MeshCollider::buildShape(ShapeData& out, const glm::vec3& scale) const {
  // Returning early leaves out.shape as it was, so a bad mesh adds no shape.
  if (indices_.size() < 3 || indices_.size() % 3 != 0) return;
  for (int index : indices_) {
    if (index < 0 || static_cast<std::size_t>(index) >= vertices_.size()) return;
  }
  out.vertices.reserve(vertices_.size() * 3);
  for (const glm::vec3& v : vertices_) {
    glm::vec3 scaled = v * scale;
    out.vertices.insert(out.vertices.end(), {scaled.x, scaled.y, scaled.z});
  }
  out.indices = indices_;
  // Bullet keeps pointers to these lists, not copies, so they must stay in `out`, neither resized
  // nor freed, while the shape is in use.
  out.mesh = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(out.indices.size() / 3), out.indices.data(), static_cast<int>(3 * sizeof(int)),
      static_cast<int>(vertices_.size()), out.vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
  out.shape = std::make_unique<btBvhTriangleMeshShape>(out.mesh.get(), true);
}

void MeshCollider::describe(engine::TypeBuilder<MeshCollider>& t) {
  t.name("MeshCollider");
  t.about("A fixed triangle mesh collider, for the ground and other static geometry.");
  t.include<PhysicsCollider>();
  t.property("vertices", &MeshCollider::vertices, &MeshCollider::setVertices);
  t.property("indices", &MeshCollider::indices, &MeshCollider::setIndices);
}

}  // namespace physics
