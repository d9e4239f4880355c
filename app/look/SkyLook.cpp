/*
 * Reads a sky material property by property, taking a value only when the material holds it as the
 * expected kind and otherwise keeping a default, and limits most numbers to a usable range. The
 * two ambient lights are then worked out from the finished look, so they follow its colours,
 * clouds and sun strength.
 */
#include "app/look/SkyLook.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Material.h"

namespace app {

namespace {

constexpr float degrees = 3.14159265358979f / 180.0f;

glm::vec3 colourOr(const render::Material& sky, const char* name, const glm::vec3& fallback) {
  return sky.propertyKind(name) == render::Material::PropertyKind::color ? glm::vec3(sky.color(name))
                                                                         : fallback;
}

float numberOr(const render::Material& sky, const char* name, float fallback) {
  return sky.propertyKind(name) == render::Material::PropertyKind::number ? sky.floatValue(name) : fallback;
}

}  // namespace

SkyLook SkyLook::of(const render::Material* sky, const glm::vec4& background) {
  SkyLook look;
  float height = 48.0f, turn = 140.0f;
  if (sky) {
    look.zenith = glm::clamp(glm::vec3(sky->color()), 0.0f, 1.0f);
    // Without a "horizon" of its own the sky pales 45% of the way to white: a zenith channel of
    // 0.2 gives 0.56.
    look.horizon = glm::mix(look.zenith, glm::vec3(1.0f), 0.45f);
    look.horizon = colourOr(*sky, "horizon", look.horizon);
    look.sunColour = colourOr(*sky, "sunColor", look.sunColour);
    look.sunStrength = std::max(numberOr(*sky, "sunStrength", look.sunStrength), 0.0f);
    look.fogDistance = std::max(numberOr(*sky, "fogDistance", look.fogDistance), 1.0f);
    look.clouds = std::clamp(numberOr(*sky, "clouds", look.clouds), 0.0f, 1.0f);
    height = std::clamp(numberOr(*sky, "sunHeight", height), -10.0f, 90.0f);
    turn = numberOr(*sky, "sunTurn", turn);
  }
  // This must follow the horizon's final value, which the fog falls back on.
  look.fogColour = sky ? colourOr(*sky, "fogColor", look.horizon) : look.horizon;
  if (!sky && background.a > 0.0f) look.fogColour = glm::clamp(glm::vec3(background), 0.0f, 1.0f);
  // Height 0 and turn 90 give +x, height 90 gives straight up; the length stays 1 at any angles.
  look.toSun = glm::vec3(std::cos(height * degrees) * std::sin(turn * degrees), std::sin(height * degrees),
                         std::cos(height * degrees) * std::cos(turn * degrees));
  return look;
}

glm::vec3 SkyLook::ambientAbove() const {
  // An overcast sky lights as brightly from all round as its grey; a clear one mostly from the sun.
  return glm::mix(zenith, horizon, 0.5f) * (0.6f + 0.35f * clouds);
}

glm::vec3 SkyLook::ambientBelow() const {
  return ambientAbove() * 0.45f + sunColour * sunStrength * 0.05f;
}

}  // namespace app
