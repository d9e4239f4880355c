#pragma once
// How a 3D text (a licence plate, a sign) lies on its own plane: one line of glyphs from a font
// atlas, `height` metres tall, centred on the text's origin and read from its front (its +z side),
// so the reading direction runs along the text's -x. A line wider than `maxWidth` metres is made
// smaller until it fits. Characters the font lacks take its stand-in glyph; bytes that are not UTF-8
// read as U+FFFD.

#include <functional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace app {

// One glyph of the atlas, in the font's pixels: its box from the pen (y down from the line's top),
// where it lies in the atlas, and how far the pen moves on.
struct GlyphShape {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  glm::vec2 uvMin{0.0f};
  glm::vec2 uvMax{0.0f};
  float advance = 0.0f;
};

// A glyph placed on the text's plane, in metres: the corner at the reader's top left and the one at
// the reader's bottom right, with their places in the atlas.
struct TextQuad {
  glm::vec2 topLeft{0.0f};
  glm::vec2 bottomRight{0.0f};
  glm::vec2 uvTopLeft{0.0f};
  glm::vec2 uvBottomRight{0.0f};
};

class TextLayout {
 public:
  // The glyph of a character; false when the font has none (not even a stand-in).
  using GlyphLookup = std::function<bool(char32_t, GlyphShape&)>;

  // `linePixels`: the font's line height in its own pixels.
  static std::vector<TextQuad> lay(std::string_view utf8, const GlyphLookup& glyphs, float linePixels,
                                   float height, float maxWidth);
  // The characters of UTF-8 text.
  static std::u32string characters(std::string_view utf8);
};

}  // namespace app
