#pragma once
// Noise for the synthesised sounds: a small generator of our own (never the world's random source, so
// sound changes nothing of the game's run) and a noise value that is a function of a sample's index,
// so music can start anywhere in a track and sound the same.

#include <cstdint>

namespace app {

class Noise {
 public:
  explicit Noise(std::uint32_t seed = 0x9e3779b9u) : state_(seed ? seed : 1u) {}
  // Uniform in [-1, 1).
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
  }

 private:
  std::uint32_t state_;
};

// Uniform in [-1, 1), the same for the same index and seed.
inline float noiseAt(std::uint64_t index, std::uint32_t seed) {
  std::uint64_t x = index * 0x9e3779b97f4a7c15ull + seed;
  x ^= x >> 31;
  x *= 0xbf58476d1ce4e5b9ull;
  x ^= x >> 29;
  return static_cast<float>(x >> 40) * (2.0f / 16777216.0f) - 1.0f;
}

}  // namespace app
