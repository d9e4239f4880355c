#pragma once
// The pictures laid over surfaces, made from noise when the window starts (no image files): asphalt,
// a road across its width (kerbs, edge lines and a dashed centre line; one dash along its length),
// grass, concrete slabs, the tread of a skid mark and cloud noise for the sky (in its alpha). Every picture
// but the road's width and the skid mark's repeats seamlessly, so a surface tiles it.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace app {

struct Picture {
  int side = 0;                      // width and height, pixels
  std::vector<std::uint8_t> rgba;    // side * side * 4 bytes, row by row
  glm::vec4 at(int x, int y) const;  // one pixel, 0 to 1 per channel
};

enum class Pattern { asphalt, road, grass, concrete, skid, clouds };
constexpr int patternCount = 6;

class SurfacePatterns {
 public:
  // The same pattern and side give the same picture. `side` is a power of two from 16.
  static Picture make(Pattern pattern, int side);
  // Smooth noise from 0 to 1 that repeats every `period` units in x and y (a power of two).
  static float noise(glm::vec2 point, int period, std::uint32_t seed);
};

}  // namespace app
