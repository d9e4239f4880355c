#pragma once
// How the sky of a draw list lights the scene: its gradient, the sun (where it stands, its colour,
// how strong), the light the sky gives from all round, the fog and the clouds. A sky material says
// so with its properties (the main colour is the sky overhead):
//   colors "horizon", "sunColor", "fogColor"; floats "sunHeight" and "sunTurn" (degrees: above the
//   horizon, and about the vertical from +z toward +x), "sunStrength", "fogDistance" (metres, where
//   the fog hides all), "clouds" (0 clear to 1 covered).
// Whatever it leaves out takes a mild day's value; a view without a sky material is such a day,
// fogged into its background colour when that is opaque (a menu's backdrop).

#include <glm/glm.hpp>

namespace render {
class Material;
}  // namespace render

namespace app {

struct SkyLook {
  glm::vec3 zenith{0.35f, 0.6f, 0.9f};
  glm::vec3 horizon{0.75f, 0.85f, 0.95f};
  glm::vec3 toSun{0.0f, 1.0f, 0.0f};  // unit vector from the ground toward the sun
  glm::vec3 sunColour{1.0f, 0.96f, 0.88f};
  float sunStrength = 1.0f;
  glm::vec3 fogColour{0.75f, 0.85f, 0.95f};
  float fogDistance = 700.0f;
  float clouds = 0.2f;

  // `sky` may be nullptr (see above for `background`).
  static SkyLook of(const render::Material* sky, const glm::vec4& background);
  // The light the sky gives a surface facing up (the sky's mean) and facing down (the ground's bounce).
  glm::vec3 ambientAbove() const;
  glm::vec3 ambientBelow() const;
};

}  // namespace app
