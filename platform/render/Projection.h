#pragma once
// Projection matrices of cameras. Camera space looks down -z; clip space has depth in [-1, 1].

#include <glm/glm.hpp>

namespace render {

// A perspective projection: vertical field of view in degrees, width / height, clip distances.
glm::mat4 perspectiveProjection(float fieldOfView, float aspect, float nearDistance, float farDistance);
// An orthographic projection showing `size` units above and below the centre.
glm::mat4 orthographicProjection(float size, float aspect, float nearDistance, float farDistance);
// `projection` with its near plane moved onto `cameraSpacePlane` (a, b, c, d: points p with
// a*p.x + b*p.y + c*p.z + d = 0, the normal pointing away from the camera's side that is kept),
// the far plane tilted to match so that depth still covers [-1, 1]. A degenerate plane (one that
// cannot bound the view) gives `projection` back unchanged.
glm::mat4 obliqueProjection(const glm::mat4& projection, const glm::vec4& cameraSpacePlane);

}  // namespace render
