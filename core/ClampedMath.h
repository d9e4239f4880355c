#pragma once
// Sums of the game's stored counters and totals. A stored value may be anything a damaged or edited
// store holds, so adding to it stops at the ends of the 32-bit range instead of overflowing.

#include <cstdint>
#include <limits>

inline int addClamped(int value, int amount) {
  const std::int64_t sum = static_cast<std::int64_t>(value) + amount;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}
