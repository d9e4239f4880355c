#pragma once
// The sun's view for the shadow map: an orthographic box along the sun's rays, `reach` metres either
// side of `focus` across and `depth` metres along them, its corner moved by whole texels of a map of
// `side` pixels, so shadows hold still while the camera glides.

#include <glm/glm.hpp>

namespace app {

class ShadowFrame {
 public:
  // World to the map's clip space (x, y and depth in [-1, 1]).
  static glm::mat4 fit(const glm::vec3& focus, const glm::vec3& toSun, float reach, float depth, int side);
};

}  // namespace app
