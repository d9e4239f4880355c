// How a 3D text lies on its plane: centred, read from its front (along the text's -x), shrunk to its
// width, and the characters of damaged UTF-8.

#include <gtest/gtest.h>

#include <string>

#include "app/look/TextLayout.h"

namespace {

using app::GlyphShape;
using app::TextLayout;
using app::TextQuad;

// A font of 20-pixel lines: every glyph 10 pixels wide and its whole line tall, in an atlas of one
// glyph per tenth; no glyph for 'x'; a space that only moves the pen.
bool glyphOf(char32_t c, GlyphShape& shape) {
  if (c == U'x') return false;
  const float u = static_cast<float>(c % 10) / 10.0f;
  shape = {{0, 0}, {10, 20}, {u, 0}, {u + 0.1f, 1}, 10};
  if (c == U' ') shape.max = shape.min;
  return true;
}

TEST(TextLayout, ALineIsCentredAndReadAlongMinusX) {
  const auto quads = TextLayout::lay("AB", glyphOf, 20.0f, 0.2f, 0.0f);
  ASSERT_EQ(quads.size(), 2u);
  // 0.2 m tall, 0.1 m a glyph: the line spans x from +0.1 (the reader's left) to -0.1.
  EXPECT_FLOAT_EQ(quads[0].topLeft.x, 0.1f);
  EXPECT_FLOAT_EQ(quads[0].bottomRight.x, 0.0f);
  EXPECT_FLOAT_EQ(quads[1].topLeft.x, 0.0f);
  EXPECT_FLOAT_EQ(quads[1].bottomRight.x, -0.1f);
  EXPECT_FLOAT_EQ(quads[0].topLeft.y, 0.1f);
  EXPECT_FLOAT_EQ(quads[0].bottomRight.y, -0.1f);
  EXPECT_FLOAT_EQ(quads[1].uvTopLeft.x, static_cast<float>(U'B' % 10) / 10.0f);
}

TEST(TextLayout, AWideLineShrinksToItsWidthAndSpacesTakeRoom) {
  // Four glyph widths at 0.1 m each would be 0.4 m: shrunk to 0.2 m, half the height too.
  const auto quads = TextLayout::lay("A  B", glyphOf, 20.0f, 0.2f, 0.2f);
  ASSERT_EQ(quads.size(), 2u) << "spaces draw nothing";
  EXPECT_FLOAT_EQ(quads[0].topLeft.x, 0.1f);
  EXPECT_FLOAT_EQ(quads[1].bottomRight.x, -0.1f);
  EXPECT_FLOAT_EQ(quads[0].topLeft.y - quads[0].bottomRight.y, 0.1f);
  const auto narrow = TextLayout::lay("AB", glyphOf, 20.0f, 0.2f, 1.0f);
  EXPECT_FLOAT_EQ(narrow[0].topLeft.x, 0.1f) << "a line narrower than its width keeps its size";
}

TEST(TextLayout, NothingToLay) {
  EXPECT_TRUE(TextLayout::lay("", glyphOf, 20.0f, 0.2f, 0.0f).empty());
  EXPECT_TRUE(TextLayout::lay("xx", glyphOf, 20.0f, 0.2f, 0.0f).empty()) << "no glyph, no stand-in";
  EXPECT_TRUE(TextLayout::lay("AB", glyphOf, 0.0f, 0.2f, 0.0f).empty()) << "a font not built yet";
  EXPECT_TRUE(TextLayout::lay("AB", glyphOf, 20.0f, 0.0f, 0.0f).empty());
  EXPECT_TRUE(TextLayout::lay("AB", {}, 20.0f, 0.2f, 0.0f).empty());
}

TEST(TextLayout, CharactersOfUtf8AndOfDamagedBytes) {
  struct Case {
    std::string bytes;
    std::u32string characters;
  };
  const Case cases[] = {
      {"34 TR", U"34 TR"},
      {"\xC4\xB0\xC4\x9F", U"\u0130\u011F"},  // İğ
      {"\xE6\x9D\xB1", U"\u6771"},            // 東
      {"\xF0\x9F\x9A\x9A", U"\U0001F69A"},    // a truck
      {"a\xFF"
       "b",
       U"a\uFFFD"
       "b"},                                    // a byte that starts nothing
      {"\xC3", U"\uFFFD"},                      // cut short
      {"\xC3(", U"\uFFFD("},                    // a lead without its follower
      {"\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},  // an over-long form
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
      {std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
  };
  for (const Case& c : cases) EXPECT_EQ(TextLayout::characters(c.bytes), c.characters) << c.bytes;
}

}  // namespace
