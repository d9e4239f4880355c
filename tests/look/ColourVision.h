#pragma once
// How a colour looks to a player with protanopia or deuteranopia (the two kinds of red-green colour
// blindness), after Machado, Oliveira and Fernandes (2009) at full severity, applied in linear RGB;
// and how far apart two colours look (CIE 1976 ΔE in L*a*b*, D65: about 2 is just noticeable, 20
// and more tell things apart at a glance).

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

namespace look_test {

enum class Vision { normal, protanopia, deuteranopia };

inline float toLinear(float c) {
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// Linear RGB as seen with `vision`. The matrices act on column vectors; GLM's are column-major.
inline glm::vec3 seen(const glm::vec3& srgb, Vision vision) {
  const glm::vec3 linear(toLinear(srgb.r), toLinear(srgb.g), toLinear(srgb.b));
  const glm::mat3 protanopia = glm::transpose(glm::mat3(0.152286f, 1.052583f, -0.204868f,  //
                                                        0.114503f, 0.786281f, 0.099216f,   //
                                                        -0.003882f, -0.048116f, 1.051998f));
  const glm::mat3 deuteranopia = glm::transpose(glm::mat3(0.367322f, 0.860646f, -0.227968f,  //
                                                          0.280085f, 0.672501f, 0.047413f,   //
                                                          -0.011820f, 0.042940f, 0.968881f));
  const glm::vec3 out = vision == Vision::normal       ? linear
                        : vision == Vision::protanopia ? protanopia * linear
                                                       : deuteranopia * linear;
  return glm::clamp(out, 0.0f, 1.0f);
}

inline glm::vec3 lab(const glm::vec3& linear) {
  const glm::vec3 xyz(0.4124f * linear.r + 0.3576f * linear.g + 0.1805f * linear.b,
                      0.2126f * linear.r + 0.7152f * linear.g + 0.0722f * linear.b,
                      0.0193f * linear.r + 0.1192f * linear.g + 0.9505f * linear.b);
  auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
  const float fx = f(xyz.x / 0.95047f), fy = f(xyz.y), fz = f(xyz.z / 1.08883f);
  return {116.0f * fy - 16.0f, 500.0f * (fx - fy), 200.0f * (fy - fz)};
}

// How far apart two sRGB colours look with `vision`.
inline float apart(const glm::vec3& a, const glm::vec3& b, Vision vision) {
  return glm::distance(lab(seen(a, vision)), lab(seen(b, vision)));
}

}  // namespace look_test
