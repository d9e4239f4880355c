#pragma once
// Counting characters (code points) in UTF-8 text, for limits on typed text. A byte that does not
// start a well-formed sequence counts as one character of its own, so damaged text is measured and
// cut without losing or splitting anything that is well formed.

#include <cstddef>
#include <string_view>

namespace ui::utf8 {

// Length in bytes of the character that starts at `text[0]` (0 for empty text).
std::size_t characterSize(std::string_view text);
// Number of characters in `text`.
std::size_t characterCount(std::string_view text);
// The first `count` characters of `text` (all of it when it has fewer).
std::string_view firstCharacters(std::string_view text, std::size_t count);
// `text` without its last character.
std::string_view withoutLastCharacter(std::string_view text);

}  // namespace ui::utf8
