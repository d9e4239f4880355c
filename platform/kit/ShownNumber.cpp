/*
 * Parses a label's text in one pass, gathering digits into a 64-bit value and clamping it to int
 * at the end. Text before the number is skipped, text after it ends it, and a further digit then
 * rejects the whole label.
 */
#include "platform/kit/ShownNumber.h"

#include <cctype>
#include <climits>
#include <cstdint>

namespace kit {

std::optional<int> shownNumber(std::string_view text) {
  // A count told against its target ("2 / 3") is its count.
  if (const std::size_t slash = text.find('/'); slash != std::string_view::npos) {
    // The target must itself read as a number, so "2 / 3" gives 2 while "2 / x" gives none.
    if (!shownNumber(text.substr(slash + 1))) return std::nullopt;
    text = text.substr(0, slash);
  }
  std::int64_t value = 0;
  bool negative = false, digits = false, ended = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (std::isdigit(c)) {
      if (ended) return std::nullopt;  // a second number
      digits = true;
      // Further digits are dropped once the value is this large, which prevents overflow; it is
      // already far past INT_MAX, so the clamp below gives the same result.
      if (value < INT64_MAX / 20) value = value * 10 + (c - '0');
    } else if (digits && (c == ',' || c == '.') && i + 1 < text.size() &&
               std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
      // "1,300" reads as 1300, and "1.5" as 15, since a point counts as a separator too. In "1,
      // 300" the comma precedes a blank, so the number ends there and the 3 rejects the text.
      continue;  // a group separator between digits
    } else if (c == '-' && !digits && i + 1 < text.size() &&
               std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
      negative = true;
    } else if (digits) {
      ended = true;
    }
  }
  if (!digits) return std::nullopt;
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace kit
