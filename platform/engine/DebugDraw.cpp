/*
 * Collects debug lines in world coordinates. collect walks the world's live, active objects and
 * hands itself to each live component that draws gizmos; those add to lines_ through line or
 * wireMesh, which breaks a mesh into single lines.
 */
#include "platform/engine/DebugDraw.h"

#include <cstddef>

#include "platform/engine/World.h"

namespace engine {

WireMesh WireMesh::box(const glm::vec3& size) {
  const glm::vec3 h = size * 0.5f;
  WireMesh mesh;
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of the index choose the sign of x, y and z: corner 5 (binary 101) is (+x,
    // -y, +z).
    mesh.vertices.emplace_back((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
  }
  // Corners differ in one bit along each edge.
  for (int i = 0; i < 8; ++i) {
    for (int bit = 1; bit < 8; bit <<= 1) {
      // Starting only from the end whose bit is clear adds each edge once: 8 corners times 3 bits,
      // halved, gives 12.
      if ((i & bit) == 0) {
        mesh.edges.push_back(i);
        mesh.edges.push_back(i | bit);
      }
    }
  }
  return mesh;
}

void DebugDraw::line(const glm::vec3& from, const glm::vec3& to, const glm::vec4& colour) {
  lines_.push_back(DebugLine{from, to, colour});
}

void DebugDraw::wireMesh(const WireMesh& mesh, const glm::vec3& position, const glm::quat& rotation,
                         const glm::vec3& scale, const glm::vec4& colour) {
  const auto count = static_cast<int>(mesh.vertices.size());
  auto place = [&](int index) {
    // Scale comes first, along the mesh's own axes, then rotation, then the move; another order
    // would skew or displace the mesh.
    return position + rotation * (mesh.vertices[static_cast<std::size_t>(index)] * scale);
  };
  // Testing i + 1 leaves out an unpaired last index and copes with an empty list.
  for (std::size_t i = 0; i + 1 < mesh.edges.size(); i += 2) {
    const int a = mesh.edges[i];
    const int b = mesh.edges[i + 1];
    if (a < 0 || b < 0 || a >= count || b >= count) continue;
    line(place(a), place(b), colour);
  }
}

void DebugDraw::collect(const World& world) {
  lines_.clear();
  for (const auto& object : world.objects()) {
    if (!object->isAlive() || !object->effectiveActive()) continue;
    for (const auto& component : object->allComponents()) {
      if (!component->isAlive()) continue;
      if (const auto* drawer = dynamic_cast<const DrawsGizmos*>(component.get())) drawer->drawGizmos(*this);
    }
  }
}

}  // namespace engine
