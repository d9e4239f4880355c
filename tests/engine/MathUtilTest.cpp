#include "platform/engine/MathUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

TEST(MathUtilTest, ClampAndLerp) {
  EXPECT_EQ(MathUtil::clamp(5.0f, 0.0f, 3.0f), 3.0f);
  EXPECT_EQ(MathUtil::clamp(-1.0f, 0.0f, 3.0f), 0.0f);
  EXPECT_EQ(MathUtil::clamp(2.0f, 0.0f, 3.0f), 2.0f);
  EXPECT_EQ(MathUtil::clamp(7, 1, 5), 5);
  EXPECT_EQ(MathUtil::clamp(2.0f, 3.0f, 1.0f), 3.0f);  // reversed bounds: defined, lo first

  EXPECT_EQ(MathUtil::lerp(10.0f, 20.0f, 0.25f), 12.5f);
  EXPECT_EQ(MathUtil::lerp(10.0f, 20.0f, 2.0f), 20.0f);
  EXPECT_EQ(MathUtil::lerp(10.0f, 20.0f, -1.0f), 10.0f);

  EXPECT_EQ(MathUtil::unmix(10.0f, 20.0f, 12.5f), 0.25f);
  EXPECT_EQ(MathUtil::unmix(20.0f, 10.0f, 12.5f), 0.75f);
  EXPECT_EQ(MathUtil::unmix(10.0f, 20.0f, 30.0f), 1.0f);
  EXPECT_EQ(MathUtil::unmix(5.0f, 5.0f, 5.0f), 0.0f);  // no division by zero
}

TEST(MathUtilTest, RepeatWrapsIntoTheLength) {
  struct Case {
    float t, length, expected;
  };
  const Case cases[] = {{370.0f, 360.0f, 10.0f}, {-10.0f, 360.0f, 350.0f}, {720.0f, 360.0f, 0.0f},
                        {2.5f, 1.0f, 0.5f},      {-0.25f, 1.0f, 0.75f},    {5.0f, 0.0f, 0.0f},
                        {5.0f, -3.0f, 0.0f}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(MathUtil::repeat(c.t, c.length), c.expected) << c.t << " in " << c.length;
  }
  // Just below a multiple the result stays within [0, length].
  float r = MathUtil::repeat(-1e-9f, 360.0f);
  EXPECT_GE(r, 0.0f);
  EXPECT_LE(r, 360.0f);
}

TEST(MathUtilTest, ShortestTurnIsTheShortestSignedTurn) {
  struct Case {
    float current, target, expected;
  };
  const Case cases[] = {
      {0.0f, 90.0f, 90.0f},    {90.0f, 0.0f, -90.0f},  {350.0f, 10.0f, 20.0f}, {10.0f, 350.0f, -20.0f},
      {0.0f, 190.0f, -170.0f}, {0.0f, 180.0f, 180.0f}, {180.0f, 0.0f, 180.0f}, {0.0f, -180.0f, 180.0f},
      {720.0f, 10.0f, 10.0f},  {-30.0f, 30.0f, 60.0f}, {45.0f, 45.0f, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(MathUtil::shortestTurn(c.current, c.target), c.expected)
        << c.current << " -> " << c.target;
  }
}

TEST(MathUtilTest, StepTowardsStopsOnTheTarget) {
  EXPECT_EQ(MathUtil::stepTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_EQ(MathUtil::stepTowards(0.0f, -10.0f, 3.0f), -3.0f);
  EXPECT_EQ(MathUtil::stepTowards(9.0f, 10.0f, 3.0f), 10.0f);
  EXPECT_EQ(MathUtil::stepTowards(10.0f, 10.0f, 3.0f), 10.0f);
  EXPECT_EQ(MathUtil::stepTowards(0.0f, 10.0f, -1.0f), -1.0f);
}

// One step worked out from the spring's formula: omega = 2 / smoothTime, x = omega * dt,
// decay = 1 / (1 + x + 0.48 x^2 + 0.235 x^3), temp = (v + omega * (current - target)) * dt,
// v' = (v - omega * temp) * decay, result = target + (current - target + temp) * decay.
TEST(MathUtilTest, SpringOneStepFollowsTheSpring) {
  // x = 0.2 in both cases below.
  const double decay = 1.0 / (1.0 + 0.2 + 0.48 * 0.04 + 0.235 * 0.008);

  float velocity = 0.0f;
  float result = MathUtil::spring(0.0f, 10.0f, velocity, 1.0f, 0.1f);
  // omega = 2, temp = (0 + 2 * -10) * 0.1 = -2.
  EXPECT_NEAR(result, 10.0 - 12.0 * decay, 1e-5);
  EXPECT_NEAR(velocity, 4.0 * decay, 1e-5);

  velocity = -3.0f;
  result = MathUtil::spring(5.0f, 0.0f, velocity, 0.5f, 0.05f);
  // omega = 4, temp = (-3 + 4 * 5) * 0.05 = 0.85.
  EXPECT_NEAR(result, 5.85 * decay, 1e-5);
  EXPECT_NEAR(velocity, (-3.0 - 4.0 * 0.85) * decay, 1e-5);
}

TEST(MathUtilTest, SpringNeverOvershoots) {
  const float frameTimes[] = {0.001f, 1.0f / 60.0f, 0.1f, 1.0f, 10.0f};
  for (float dt : frameTimes) {
    float position = 0.0f;
    float velocity = 0.0f;
    int steps = std::max(10, static_cast<int>(10.0f / dt));  // ten seconds, at least ten steps
    for (int i = 0; i < steps; ++i) {
      float next = MathUtil::spring(position, 100.0f, velocity, 0.3f, dt);
      ASSERT_GE(next, position) << "dt " << dt;
      ASSERT_LE(next, 100.0f) << "dt " << dt;
      position = next;
    }
    EXPECT_NEAR(position, 100.0f, 1e-3f) << "dt " << dt;
  }

  // A step that would carry past the target stops on it, at rest.
  float velocity = 100.0f;
  EXPECT_EQ(MathUtil::spring(0.0f, 1.0f, velocity, 0.1f, 1.0f), 1.0f);
  EXPECT_EQ(velocity, 0.0f);
}

TEST(MathUtilTest, SpringGuardsTimes) {
  // No time passed: nothing moves and the velocity is kept.
  const float frameTimes[] = {0.0f, -0.5f};
  for (float dt : frameTimes) {
    float velocity = 2.5f;
    EXPECT_EQ(MathUtil::spring(3.0f, 10.0f, velocity, 0.3f, dt), 3.0f);
    EXPECT_EQ(MathUtil::springAngle(350.0f, 10.0f, velocity, 0.3f, dt), 350.0f);
    EXPECT_EQ(velocity, 2.5f);
  }
  // A smooth time of zero or less is taken as the minimum: a finite step that lands on the target.
  const float smoothTimes[] = {0.0f, -1.0f};
  for (float smoothTime : smoothTimes) {
    float velocity = 0.0f;
    float result = MathUtil::spring(0.0f, 10.0f, velocity, smoothTime, 0.02f);
    EXPECT_TRUE(std::isfinite(result) && std::isfinite(velocity));
    EXPECT_NEAR(result, 10.0f, 1e-3f);
  }
}

TEST(MathUtilTest, SpringAngleTakesTheShorterArcAcrossTheSeam) {
  struct Case {
    float from, to, end;  // end: where the unwrapped angle settles
  };
  const Case cases[] = {{350.0f, 10.0f, 370.0f}, {10.0f, 350.0f, -10.0f}, {-170.0f, 170.0f, -190.0f}};
  for (const Case& c : cases) {
    float angle = c.from;
    float velocity = 0.0f;
    float lo = c.from < c.end ? c.from : c.end;
    float hi = c.from < c.end ? c.end : c.from;
    for (int i = 0; i < 300; ++i) {
      float next = MathUtil::springAngle(angle, c.to, velocity, 0.3f, 1.0f / 60.0f);
      ASSERT_GE(next, lo) << c.from << " -> " << c.to;  // never the long way round
      ASSERT_LE(next, hi) << c.from << " -> " << c.to;
      if (c.end > c.from) {
        ASSERT_GE(next, angle) << "moves one way only";
      } else {
        ASSERT_LE(next, angle) << "moves one way only";
      }
      angle = next;
    }
    EXPECT_NEAR(angle, c.end, 1e-3f);
    EXPECT_NEAR(MathUtil::shortestTurn(angle, c.to), 0.0f, 1e-3f);
  }
}

}  // namespace
}  // namespace engine
