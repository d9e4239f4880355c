#pragma once
// The kinds of item the shop sells, and the words its stored keys use for each: the ownership of
// item n of truck C is C + kind word + n (3 = owned), the fitted item of truck C is C + choice word.

#include <array>
#include <cstddef>
#include <string_view>

namespace kit {

enum class AccessoryKind { Ring = 0, Horn = 1, Guard = 2, Roof = 3, Exhaust = 4 };

inline constexpr std::size_t accessoryKindCount = 5;

// Every kind, in order.
inline constexpr std::array<AccessoryKind, accessoryKindCount> accessoryKinds{
    AccessoryKind::Ring, AccessoryKind::Horn, AccessoryKind::Guard, AccessoryKind::Roof,
    AccessoryKind::Exhaust};

// "Ring", "Horn", "Guard", "Roof", "Exhaust"; empty for a value outside the enumeration.
constexpr std::string_view accessoryWord(AccessoryKind kind) {
  constexpr std::array<std::string_view, accessoryKindCount> words{"Ring", "Horn", "Guard", "Roof",
                                                                   "Exhaust"};
  const auto index = static_cast<std::size_t>(kind);
  return index < words.size() ? words[index] : std::string_view{};
}

// "RingID", "HornID", "GuardID", "RoofID", "ExhaustID"; empty for a value outside the enumeration.
constexpr std::string_view accessoryChoiceWord(AccessoryKind kind) {
  constexpr std::array<std::string_view, accessoryKindCount> words{"RingID", "HornID", "GuardID", "RoofID",
                                                                   "ExhaustID"};
  const auto index = static_cast<std::size_t>(kind);
  return index < words.size() ? words[index] : std::string_view{};
}

}  // namespace kit
