#pragma once
// The game's source of random numbers. The same seed gives the same numbers on every run, compiler
// and standard library: the generator (xoshiro256** seeded through SplitMix64) and the mapping to
// ranges are our own code.

#include <array>
#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed) { this->seed(seed); }

  // Starts the sequence again from seed.
  void seed(std::uint64_t seed);

  // An integer in [minInclusive, maxExclusive), every value equally likely. Returns minInclusive
  // when maxExclusive <= minInclusive.
  int range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive]; with the bounds reversed, in [maxInclusive, minInclusive].
  float range(float minInclusive, float maxInclusive);
  // A float in [0, 1], both ends included.
  float value();

  // The next 64 raw bits of the generator.
  std::uint64_t nextBits();

 private:
  // Draws a uniform integer in [0, span) for 0 < span < 2^32, without modulo bias.
  std::uint32_t below(std::uint32_t span);

  std::array<std::uint64_t, 4> state_{};
};

}  // namespace engine
