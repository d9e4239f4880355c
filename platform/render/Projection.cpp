#include "platform/render/Projection.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace render {

namespace {
float sign(float v) {
  return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
}
}  // namespace

glm::mat4 perspectiveProjection(float fieldOfView, float aspect, float nearDistance, float farDistance) {
  return glm::perspective(glm::radians(fieldOfView), aspect, nearDistance, farDistance);
}

glm::mat4 orthographicProjection(float size, float aspect, float nearDistance, float farDistance) {
  return glm::ortho(-size * aspect, size * aspect, -size, size, nearDistance, farDistance);
}

glm::mat4 obliqueProjection(const glm::mat4& projection, const glm::vec4& plane) {
  // The corner of the view volume opposite the plane, in camera space; scaling the plane so that
  // this corner lands on the far plane keeps the whole depth range in use.
  glm::vec4 corner = glm::inverse(projection) * glm::vec4(sign(plane.x), sign(plane.y), 1.0f, 1.0f);
  float along = glm::dot(plane, corner);
  if (!std::isfinite(along) || std::abs(along) < 1e-12f) return projection;
  glm::vec4 scaled = plane * (2.0f / along);
  glm::mat4 oblique = projection;
  // glm is column-major: row 2 (depth) is element [column][2].
  for (int column = 0; column < 4; ++column) oblique[column][2] = scaled[column] - projection[column][3];
  return oblique;
}

}  // namespace render
