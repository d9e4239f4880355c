#pragma once
// The whole number a label shows, as the game writes its counts and sums ("7", "-30", "1,300"):
// digits with an optional sign and group separators, blanks and a unit around them ("70 $") allowed;
// a count against its target ("2 / 3") reads as its count.
// Panels and goals of the kit read what a level's own labels tell the player, so what they pay or
// count is what the player reads.

#include <optional>
#include <string_view>

namespace kit {

// The number, held within the int range; none when the text holds no digits or more than one
// number.
std::optional<int> shownNumber(std::string_view text);

}  // namespace kit
