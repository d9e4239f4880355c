#include "platform/engine/MathUtil.h"

#include <cmath>

namespace engine {

float MathUtil::unmix(float a, float b, float v) {
  if (a == b) return 0.0f;
  return clamp((v - a) / (b - a), 0.0f, 1.0f);
}

float MathUtil::repeat(float t, float length) {
  if (!(length > 0.0f)) return 0.0f;
  // The clamp catches t just below a multiple of length, where the floor rounds to length itself.
  return clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float MathUtil::shortestTurn(float current, float target) {
  float delta = repeat(target - current, 360.0f);
  return delta > 180.0f ? delta - 360.0f : delta;
}

float MathUtil::stepTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

float MathUtil::spring(float current, float target, float& velocity, float smoothTime, float frameTime) {
  if (!(frameTime > 0.0f)) return current;
  smoothTime = smoothTime > minSmoothTime ? smoothTime : minSmoothTime;
  // Closed-form step of a critically damped spring; the polynomial approximates exp(-omega * dt).
  float omega = 2.0f / smoothTime;
  float x = omega * frameTime;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float offset = current - target;
  float temp = (velocity + omega * offset) * frameTime;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (offset + temp) * decay;
  // A large step can carry the spring past the target: stop on it instead.
  if ((target - current > 0.0f) == (result > target)) {
    result = target;
    velocity = 0.0f;
  }
  return result;
}

float MathUtil::springAngle(float current, float target, float& velocity, float smoothTime, float frameTime) {
  return spring(current, current + shortestTurn(current, target), velocity, smoothTime, frameTime);
}

}  // namespace engine
