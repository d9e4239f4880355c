#pragma once
// A digest of what one frame drew (the values each draw was given, not its pixels): two frames with
// the same digest showed the same picture, so the window can tell when nothing on screen moves.

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace app {

class FrameSignature {
 public:
  void clear() { value_ = seed; }
  std::uint64_t value() const { return value_; }

  // Eight bytes at a time: a frame's user interface is tens of thousands of vertices.
  void add(const void* data, std::size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (; bytes >= 8; bytes -= 8, p += 8) {
      std::uint64_t word;
      std::memcpy(&word, p, 8);
      mix(word);
    }
    std::uint64_t rest = 0;
    std::memcpy(&rest, p, bytes);
    mix(rest ^ (static_cast<std::uint64_t>(bytes) << 56));
  }
  // A plain value without padding bytes (numbers, vectors, matrices): its bytes say all it holds.
  template <class T>
  void add(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    add(&value, sizeof value);
  }

 private:
  static constexpr std::uint64_t seed = 0xcbf29ce484222325ull;
  void mix(std::uint64_t word) {
    value_ = (value_ ^ word) * 0x100000001b3ull;
    value_ ^= value_ >> 29;
  }

  std::uint64_t value_ = seed;
};

}  // namespace app
