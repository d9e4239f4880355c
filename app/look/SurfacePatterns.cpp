#include "app/look/SurfacePatterns.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

std::uint32_t hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
  std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  h *= 0x297a2d39u;
  h ^= h >> 15;
  return h;
}

// `period` is a power of two: the wrap is a mask (a look-up here is most of a picture's cost).
float lattice(int x, int y, int period, std::uint32_t seed) {
  const auto mask = static_cast<std::uint32_t>(period - 1);
  return static_cast<float>(
             hash(static_cast<std::uint32_t>(x) & mask, static_cast<std::uint32_t>(y) & mask, seed) &
             0xffffu) /
         65535.0f;
}

// Octaves of noise summed, each twice as fine and half as strong; `period` is the coarsest's.
float layered(glm::vec2 point, int period, int octaves, std::uint32_t seed) {
  float sum = 0.0f, weight = 1.0f, total = 0.0f;
  for (int i = 0; i < octaves; ++i) {
    sum += SurfacePatterns::noise(point, period, seed + static_cast<std::uint32_t>(i)) * weight;
    total += weight;
    weight *= 0.5f;
    point *= 2.0f;
    period *= 2;
  }
  return sum / total;
}

glm::vec3 mix(const glm::vec3& a, const glm::vec3& b, float t) {
  return a + (b - a) * t;
}

// One pixel of a pattern at (u, v) in [0, 1), fine noise included.
glm::vec4 shade(Pattern pattern, glm::vec2 uv, float fine, float coarse) {
  switch (pattern) {
    case Pattern::asphalt: {
      glm::vec3 c = glm::vec3(0.24f, 0.24f, 0.25f) * (0.75f + 0.5f * coarse);
      if (fine > 0.82f) c = mix(c, glm::vec3(0.55f, 0.54f, 0.52f), (fine - 0.82f) * 3.0f);  // stones
      return {c, 1.0f};
    }
    case Pattern::road: {
      glm::vec4 c = shade(Pattern::asphalt, uv, fine, coarse);
      const float across = uv.x;
      const float edge = std::min(across, 1.0f - across);
      if (edge < 0.05f) {  // kerb stones, red and white in turn along the road
        bool red = static_cast<int>(std::floor(uv.y * 8.0f)) % 2 == 0;
        glm::vec3 kerb = red ? glm::vec3(0.72f, 0.16f, 0.12f) : glm::vec3(0.86f, 0.86f, 0.84f);
        return {kerb * (0.85f + 0.3f * coarse), 1.0f};
      }
      const glm::vec3 paint(0.92f, 0.92f, 0.88f);
      const bool edgeLine = edge > 0.07f && edge < 0.086f;
      const bool centreDash = std::abs(across - 0.5f) < 0.012f && uv.y < 0.5f;
      if (edgeLine || centreDash) return {mix(glm::vec3(c), paint, 0.75f + 0.25f * coarse), 1.0f};
      return c;
    }
    case Pattern::grass: {
      glm::vec3 c = mix(glm::vec3(0.20f, 0.36f, 0.12f), glm::vec3(0.42f, 0.55f, 0.20f), coarse);
      c *= 0.8f + 0.4f * fine;
      return {c, 1.0f};
    }
    case Pattern::concrete: {
      glm::vec3 c = glm::vec3(0.62f, 0.62f, 0.60f) * (0.85f + 0.25f * coarse + 0.1f * fine);
      const float toJoint = std::min(std::min(uv.x, 1.0f - uv.x), std::min(uv.y, 1.0f - uv.y));
      if (toJoint < 0.01f) c *= 0.72f;  // the joint between slabs
      return {c, 1.0f};
    }
    case Pattern::skid: {
      // Rubber laid in tread lines along the mark, thinning out at its sides.
      const float side = 1.0f - std::abs(uv.x * 2.0f - 1.0f);
      const float tread = 0.6f + 0.4f * std::sin(uv.x * 40.0f);
      const float alpha = std::clamp(side * 2.5f, 0.0f, 1.0f) * (0.5f + 0.5f * tread) * (0.6f + 0.4f * fine);
      return {glm::vec3(0.05f), alpha};
    }
    case Pattern::clouds:
      // The sky's shader turns the noise into more or fewer clouds by its weather.
      return {glm::vec3(0.82f + 0.18f * fine), coarse};
  }
  return {1.0f, 1.0f, 1.0f, 1.0f};
}

}  // namespace

glm::vec4 Picture::at(int x, int y) const {
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(side) + static_cast<std::size_t>(x)) * 4;
  return glm::vec4(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]) / 255.0f;
}

float SurfacePatterns::noise(glm::vec2 point, int period, std::uint32_t seed) {
  const int x0 = static_cast<int>(std::floor(point.x));
  const int y0 = static_cast<int>(std::floor(point.y));
  glm::vec2 f = point - glm::vec2(x0, y0);
  f = f * f * (3.0f - 2.0f * f);  // smooth between lattice points
  const float a = lattice(x0, y0, period, seed), b = lattice(x0 + 1, y0, period, seed);
  const float c = lattice(x0, y0 + 1, period, seed), d = lattice(x0 + 1, y0 + 1, period, seed);
  return (a + (b - a) * f.x) + ((c + (d - c) * f.x) - (a + (b - a) * f.x)) * f.y;
}

Picture SurfacePatterns::make(Pattern pattern, int side) {
  Picture picture;
  picture.side = side;
  picture.rgba.resize(static_cast<std::size_t>(side) * static_cast<std::size_t>(side) * 4);
  const auto seed = static_cast<std::uint32_t>(pattern) * 7919u;
  // Coarse blotches over the whole picture, fine grain at a few pixels.
  const int coarsePeriod = pattern == Pattern::clouds ? 4 : 8;
  const int finePeriod = std::max(side / 4, 4);
  std::size_t i = 0;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const glm::vec2 uv = (glm::vec2(x, y) + 0.5f) / static_cast<float>(side);
      const float coarse = layered(uv * static_cast<float>(coarsePeriod), coarsePeriod, 3, seed);
      const float fine = layered(uv * static_cast<float>(finePeriod), finePeriod, 2, seed + 101u);
      const glm::vec4 c = glm::clamp(shade(pattern, uv, fine, coarse), 0.0f, 1.0f);
      for (int k = 0; k < 4; ++k) picture.rgba[i++] = static_cast<std::uint8_t>(std::lround(c[k] * 255.0f));
    }
  }
  return picture;
}

}  // namespace app
