#pragma once
// Editor drawings: lines and wireframes that components add for the window's debug overlay (where
// an end point of a moving platform is, where a fork stops). Nothing in the frame loop calls it:
// the window makes a DebugDraw and calls collect() only while its overlay is shown, so a headless
// run pays nothing. A component takes part by deriving from DrawsGizmos as well as Component.

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class World;

// A wireframe: points in the mesh's own coordinates and the edges between them (pairs of indices).
struct WireMesh {
  std::vector<glm::vec3> vertices;
  std::vector<int> edges;  // two indices per edge; an index outside vertices skips its edge

  // The twelve edges of a box of `size`, centred on the origin.
  static WireMesh box(const glm::vec3& size);
};

struct DebugLine {
  glm::vec3 from{0.0f};
  glm::vec3 to{0.0f};
  glm::vec4 colour{1.0f};
};

class DebugDraw {
 public:
  static constexpr glm::vec4 green{0.0f, 1.0f, 0.0f, 1.0f};
  static constexpr glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};

  void line(const glm::vec3& from, const glm::vec3& to, const glm::vec4& colour);
  // The mesh's edges placed at `position`, turned by `rotation` and scaled by `scale`.
  void wireMesh(const WireMesh& mesh, const glm::vec3& position, const glm::quat& rotation,
                const glm::vec3& scale, const glm::vec4& colour);

  // Forgets the last drawing and asks every component on an active object that draws gizmos to
  // draw now.
  void collect(const World& world);
  const std::vector<DebugLine>& lines() const { return lines_; }
  void clear() { lines_.clear(); }

 private:
  std::vector<DebugLine> lines_;
};

// A component that has an editor drawing.
class DrawsGizmos {
 public:
  virtual ~DrawsGizmos() = default;
  virtual void drawGizmos(DebugDraw& draw) const = 0;
};

}  // namespace engine
