#pragma once
// The driver's plane geometry. Everything happens on the ground: a point is (world x, world z) and a
// heading is the angle from +z toward +x in radians, so a heading of 0 faces +z and a positive steer
// (to the right) makes the heading grow.

#include <cmath>

#include <glm/glm.hpp>

namespace driver {

inline constexpr float pi = 3.14159265358979f;

// A world point or direction on the ground plane.
inline glm::vec2 flat(const glm::vec3& v) {
  return {v.x, v.z};
}

inline glm::vec2 headingVector(float heading) {
  return {std::sin(heading), std::cos(heading)};
}

inline float headingOf(glm::vec2 direction) {
  return std::atan2(direction.x, direction.y);
}

// The angle from `from` to `to` in (-pi, pi], positive to the right.
inline float turnBetween(float from, float to) {
  float d = std::remainder(to - from, 2.0f * pi);
  return d <= -pi ? d + 2.0f * pi : d;
}

// Positive when `b` lies to the left of `a` (seen from above, +x to the right of +z).
inline float cross(glm::vec2 a, glm::vec2 b) {
  return a.x * b.y - a.y * b.x;
}

// How far `point` lies to the right of the line through `origin` along unit `direction`.
inline float rightOf(glm::vec2 origin, glm::vec2 direction, glm::vec2 point) {
  return -cross(direction, point - origin);
}

}  // namespace driver
