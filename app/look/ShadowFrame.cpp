#include "app/look/ShadowFrame.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace app {

glm::mat4 ShadowFrame::fit(const glm::vec3& focus, const glm::vec3& toSun, float reach, float depth,
                           int side) {
  const glm::vec3 rays = glm::normalize(toSun);
  // A sun straight overhead has no "up" of its own in the map: take the world's z then.
  const glm::vec3 up = std::abs(rays.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  // The eye sits on a fixed grid of the sun's plane: only the focus moves it, in whole texels.
  const glm::mat4 turn = glm::lookAt(glm::vec3(0.0f), -rays, up);
  const float texel = 2.0f * reach / static_cast<float>(side > 0 ? side : 1);
  glm::vec3 across = glm::vec3(turn * glm::vec4(focus, 1.0f));
  across.x = std::floor(across.x / texel) * texel;
  across.y = std::floor(across.y / texel) * texel;
  const glm::mat4 view = glm::translate(glm::mat4(1.0f), -across) * turn;
  // lookAt looks down -z: the box runs from depth in front of the focus (toward the sun) to depth behind.
  const glm::mat4 box = glm::ortho(-reach, reach, -reach, reach, -depth, depth);
  return box * view;
}

}  // namespace app
