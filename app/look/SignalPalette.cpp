#include "app/look/SignalPalette.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

glm::vec3 fromHex(unsigned rgb) {
  return glm::vec3(static_cast<float>((rgb >> 16) & 0xFF), static_cast<float>((rgb >> 8) & 0xFF),
                   static_cast<float>(rgb & 0xFF)) /
         255.0f;
}

// The hue in degrees [0, 360), or a negative number for a grey.
float hueOf(const glm::vec3& c, float& saturation, float& value) {
  const float high = std::max({c.r, c.g, c.b});
  const float low = std::min({c.r, c.g, c.b});
  value = high;
  saturation = high > 0.0f ? (high - low) / high : 0.0f;
  if (high - low <= 1e-6f) return -1.0f;
  float hue = 0.0f;
  if (high == c.r) {
    hue = std::fmod((c.g - c.b) / (high - low), 6.0f);
  } else if (high == c.g) {
    hue = (c.b - c.r) / (high - low) + 2.0f;
  } else {
    hue = (c.r - c.g) / (high - low) + 4.0f;
  }
  hue *= 60.0f;
  return hue < 0.0f ? hue + 360.0f : hue;
}

}  // namespace

glm::vec4 signalColour(const glm::vec4& colour, bool safePalette) {
  if (!safePalette) return colour;
  float saturation = 0.0f;
  float value = 0.0f;
  const float hue = hueOf(glm::vec3(colour), saturation, value);
  if (hue < 0.0f || saturation < 0.25f || value < 0.2f) return colour;
  glm::vec3 safe;
  if (hue >= 345.0f || hue < 45.0f) {
    safe = fromHex(0xB04000);  // reds and oranges: dark vermilion
  } else if (hue < 75.0f) {
    safe = fromHex(0x56B4E9);  // yellows: sky blue
  } else if (hue < 170.0f) {
    safe = fromHex(0xF0E442);  // greens: yellow
  } else if (hue < 265.0f) {
    safe = fromHex(0x0072B2);  // cyans and blues: deep blue
  } else {
    safe = fromHex(0xCC79A7);  // purples: reddish purple
  }
  return glm::vec4(safe, colour.a);
}

}  // namespace app
