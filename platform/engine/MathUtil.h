#pragma once
// Small scalar helpers for gameplay code: clamping, blending, angles in degrees, damped smoothing.

namespace engine {

class MathUtil {
 public:
  MathUtil() = delete;

  // v limited to [lo, hi]. Never undefined: when lo > hi the result is lo for v < lo, else hi.
  static float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

  // From a (t = 0) to b (t = 1); t is clamped to [0, 1].
  static float lerp(float a, float b, float t) { return a + (b - a) * clamp(t, 0.0f, 1.0f); }
  // Where v lies between a and b, in [0, 1]; 0 when a == b.
  static float unmix(float a, float b, float v);

  // t wrapped into [0, length): repeat(370, 360) is 10, repeat(-10, 360) is 350. 0 when length <= 0.
  static float repeat(float t, float length);
  // Shortest signed turn in degrees from current to target, in (-180, 180].
  static float shortestTurn(float current, float target);
  // current moved toward target by at most maxDelta, without passing it (a negative maxDelta
  // moves away).
  static float stepTowards(float current, float target, float maxDelta);

  // Moves current toward target like a critically damped spring that takes about smoothTime seconds,
  // never overshooting the target. velocity is the spring's state: keep it between calls, start at
  // 0. smoothTime is at least minSmoothTime. With frameTime <= 0 it returns current and leaves
  // velocity as it is. No speed limit.
  static float spring(float current, float target, float& velocity, float smoothTime, float frameTime);
  // spring for angles in degrees, along the shorter arc: 350 toward 10 goes up through 360.
  // The result is not wrapped; it approaches current + shortestTurn(current, target).
  static float springAngle(float current, float target, float& velocity, float smoothTime, float frameTime);

  static constexpr float minSmoothTime = 0.0001f;
};

}  // namespace engine
