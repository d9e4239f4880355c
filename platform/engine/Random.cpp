#include "platform/engine/Random.h"

#include <algorithm>

namespace engine {
namespace {

std::uint64_t rotateLeft(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

// SplitMix64: spreads one 64-bit seed into well-mixed state words.
std::uint64_t splitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

}  // namespace

void Random::seed(std::uint64_t seed) {
  // Four successive SplitMix64 outputs differ, so the state is never all zero.
  for (auto& word : state_) word = splitMix64(seed);
}

std::uint64_t Random::nextBits() {
  // xoshiro256** by Blackman and Vigna.
  std::uint64_t result = rotateLeft(state_[1] * 5, 7) * 9;
  std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotateLeft(state_[3], 45);
  return result;
}

std::uint32_t Random::below(std::uint32_t span) {
  // Lemire's multiply-and-shift; rejecting the few low products that would favour some values.
  std::uint64_t product = (nextBits() >> 32) * span;
  auto low = static_cast<std::uint32_t>(product);
  if (low < span) {
    std::uint32_t threshold = (0u - span) % span;  // 2^32 mod span
    while (low < threshold) {
      product = (nextBits() >> 32) * span;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<std::uint32_t>(product >> 32);
}

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + below(span));
}

float Random::range(float minInclusive, float maxInclusive) {
  float t = value();
  // Blended from both ends so wide ranges do not overflow; the clamp keeps rounding inside the bounds.
  float blended = minInclusive * (1.0f - t) + maxInclusive * t;
  return std::clamp(blended, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

float Random::value() {
  // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches 1 itself.
  constexpr float top = 16777215.0f;
  return static_cast<float>(nextBits() >> 40) / top;
}

}  // namespace engine
