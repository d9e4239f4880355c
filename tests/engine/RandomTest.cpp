/*
 * Pins down a seeded generator: its exact sequence, then the bounds and spread of the numbers
 * drawn from it. Raw 64-bit draws are the base, and the integer and float results are mapped from
 * them, so one seed fixes the results of the same calls in the same order. Fixed seeds also keep
 * the statistical checks repeatable from run to run.
 */
#include "platform/engine/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

// Expected numbers come from an independent implementation of SplitMix64 + xoshiro256**, checked
// against the published reference outputs. A change of algorithm or mapping breaks these tests.
TEST(RandomTest, FixedSeedGivesTheKnownSequence) {
  Random random(42);
  EXPECT_EQ(random.nextBits(), 0x15780b2e0c2ec716ULL);
  EXPECT_EQ(random.nextBits(), 0x6104d9866d113a7eULL);
  EXPECT_EQ(random.nextBits(), 0xae17533239e499a1ULL);

  // Seeding again restarts the sequence, so these are the same draws mapped to a range. The first
  // draw is about 0.084 of 2^64, which gives 8 of 100 here and -5, the lowest of ten values, in
  // the signed range below.
  random.seed(42);
  const int expected[] = {8, 37, 68, 92, 99, 76};
  for (int e : expected) EXPECT_EQ(random.range(0, 100), e);

  random.seed(42);
  const int expectedSigned[] = {-5, -2, 1, 4, 4, 2};
  for (int e : expectedSigned) EXPECT_EQ(random.range(-5, 5), e);

  Random full(7);
  const int expectedFull[] = {861469430, -950256235, 1458688840};
  // The width of this range is 2^32 - 1, which does not fit an int.
  for (int e : expectedFull) EXPECT_EQ(full.range(INT_MIN, INT_MAX), e);

  Random values(2024);
  const float expectedValues[] = {0.0557928715f, 0.782103764f, 0.0720549269f};
  for (float e : expectedValues) EXPECT_FLOAT_EQ(values.value(), e);
}

TEST(RandomTest, SameSeedSameSequence) {
  Random a(123456789);
  Random b(987654321);
  // Moves b away from its fresh state, so the match below shows that seeding discards earlier
  // draws as well as the old seed.
  for (int i = 0; i < 10; ++i) b.nextBits();
  b.seed(123456789);
  for (int i = 0; i < 1000; ++i) {
    ASSERT_EQ(a.range(-1000, 1000), b.range(-1000, 1000));
    ASSERT_EQ(a.value(), b.value());
  }
}

TEST(RandomTest, IntegerRangeStaysInBoundsAndReachesEveryValue) {
  struct Case {
    int lo;
    int hi;
  };
  // The upper bound is excluded: {5, 6} can only give 5, and the range ending at INT_MAX stops at
  // INT_MAX - 1.
  const Case cases[] = {{0, 10}, {-7, -2}, {-3, 3}, {5, 6}, {INT_MAX - 4, INT_MAX}, {INT_MIN, INT_MIN + 3}};
  Random random(1);
  for (const Case& c : cases) {
    // One counter per possible value. The subtraction stays within int because the widest case
    // holds ten values.
    std::vector<int> seen(static_cast<std::size_t>(c.hi - c.lo), 0);
    for (int i = 0; i < 2000; ++i) {
      int v = random.range(c.lo, c.hi);
      ASSERT_GE(v, c.lo);
      ASSERT_LT(v, c.hi);
      ++seen[static_cast<std::size_t>(v - c.lo)];
    }
    for (int count : seen) EXPECT_GT(count, 0) << "in [" << c.lo << ", " << c.hi << ")";
  }
}

TEST(RandomTest, IntegerRangeIsEven) {
  Random random(99);
  std::array<int, 10> counts{};
  const int draws = 100000;
  for (int i = 0; i < draws; ++i) ++counts[static_cast<std::size_t>(random.range(0, 10))];
  for (int count : counts) EXPECT_NEAR(count, draws / 10, draws / 100);  // within 10%
}

TEST(RandomTest, EmptyOrReversedIntegerRangeGivesTheMinimum) {
  Random random(5);
  // A twin with the same seed that makes no range calls; equal next bits show that the three calls
  // below left the state alone.
  Random untouched(5);
  EXPECT_EQ(random.range(3, 3), 3);
  EXPECT_EQ(random.range(10, -10), 10);
  EXPECT_EQ(random.range(INT_MAX, INT_MIN), INT_MAX);
  EXPECT_EQ(random.nextBits(), untouched.nextBits());  // nothing was drawn
}

TEST(RandomTest, FloatRangeStaysWithinItsBounds) {
  struct Case {
    float a;
    float b;
  };
  // Bounds may be equal or reversed. The last pair is 6e38 apart, more than a float can hold, so a
  // plain float subtraction would give infinity.
  const Case cases[] = {{0.0f, 1.0f}, {-3.5f, 2.0f}, {-10.0f, -9.5f},
                        {4.0f, 4.0f}, {2.0f, -2.0f}, {-3.0e38f, 3.0e38f}};
  Random random(11);
  for (const Case& c : cases) {
    float lo = c.a < c.b ? c.a : c.b;
    float hi = c.a < c.b ? c.b : c.a;
    for (int i = 0; i < 2000; ++i) {
      float v = random.range(c.a, c.b);
      ASSERT_GE(v, lo);
      // Unlike the integer range, the upper bound itself is allowed here.
      ASSERT_LE(v, hi);
    }
  }
}

TEST(RandomTest, ValueCoversZeroToOne) {
  Random random(3);
  // Both start at the opposite end so that the draws pull them outward.
  float lowest = 1.0f;
  float highest = 0.0f;
  for (int i = 0; i < 100000; ++i) {
    float v = random.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lowest = v < lowest ? v : lowest;
    highest = v > highest ? v : highest;
  }
  EXPECT_LT(lowest, 0.001f);
  EXPECT_GT(highest, 0.999f);
}

}  // namespace
}  // namespace engine
