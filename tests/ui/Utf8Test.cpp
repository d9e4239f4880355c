// Character counting and cutting of UTF-8 text, damaged text included.

#include <gtest/gtest.h>

#include "platform/ui/Utf8.h"

namespace {

struct CountCase {
  const char* what;
  std::string text;
  // The expected count, in characters and not in bytes.
  std::size_t characters;
};

class Utf8Count : public testing::TestWithParam<CountCase> {};

TEST_P(Utf8Count, CountsCharactersNotBytes) {
  EXPECT_EQ(ui::utf8::characterCount(GetParam().text), GetParam().characters) << GetParam().what;
}

// Bytes that form no complete sequence count one each: E2 asks for two continuation bytes and only
// 82 follows, so that text counts 2. A hex escape runs on over hex digits, so the letter after
// \x80 or \xC3 has to be one like z, not a to f.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Count,
    testing::Values(CountCase{"empty", "", 0}, CountCase{"ascii", "34 ABC 12", 9},
                    CountCase{"two-byte letters", "çığ", 3}, CountCase{"three-byte euro sign", "5€", 2},
                    CountCase{"four-byte emoji", "a🚚b", 3},
                    CountCase{"lone lead byte counts as one", "a\xC3", 2},
                    CountCase{"cut-off three-byte sequence: two stray bytes", "\xE2\x82", 2},
                    CountCase{"stray continuation byte", "\x80z", 2},
                    CountCase{"lead byte followed by ascii", "\xC3z", 2}));

TEST(Utf8, CutsOnlyBetweenCharacters) {
  using ui::utf8::firstCharacters;
  EXPECT_EQ(firstCharacters("İstanbul", 3), "İst");
  EXPECT_EQ(firstCharacters("a🚚b", 2), "a🚚");
  EXPECT_EQ(firstCharacters("ab", 5), "ab");
  // C3 asks for a continuation byte and z is none, so C3 alone is the first character.
  EXPECT_EQ(firstCharacters("\xC3z", 1), "\xC3");
  EXPECT_EQ(ui::utf8::withoutLastCharacter("aş"), "a");
  EXPECT_EQ(ui::utf8::withoutLastCharacter("🚚"), "");
  EXPECT_EQ(ui::utf8::withoutLastCharacter(""), "");
}

}  // namespace
