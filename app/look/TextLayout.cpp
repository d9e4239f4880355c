/*
 * Decodes the text, walks a pen along it in font pixels, then turns the glyph boxes into metres.
 * Two passes are needed because the scale and the centring depend on the whole line's width.
 */
#include "app/look/TextLayout.h"

#include <string>

namespace app {

namespace {

constexpr char32_t replacement = 0xFFFD;

// The length of the UTF-8 sequence a lead byte starts, or 0 for a byte that starts none.
int sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only begin over-long forms, so they start nothing.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::u32string TextLayout::characters(std::string_view utf8) {
  std::u32string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = sequenceLength(lead);
    if (length == 0 || i + static_cast<std::size_t>(length) > utf8.size()) {
      out.push_back(replacement);
      // Only one byte is skipped, so an intact character right after a broken one is still read.
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload: E2 82 AC starts with 2 and ends as U+20AC.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) valid = false;
      c = (c << 6) | (next & 0x3F);
    }
    // Over-long forms, surrogates and values past U+10FFFF are no characters.
    const bool shortest = length != 3 || c >= 0x800;
    if (!valid || !shortest || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF || (length == 4 && c < 0x10000)) {
      out.push_back(replacement);
      ++i;
      continue;
    }
    out.push_back(c);
    i += static_cast<std::size_t>(length);
  }
  return out;
}

std::vector<TextQuad> TextLayout::lay(std::string_view utf8, const GlyphLookup& glyphs, float linePixels,
                                      float height, float maxWidth) {
  std::vector<TextQuad> quads;
  // Written as !(x > 0) so that NaN is turned away too.
  if (!glyphs || !(linePixels > 0.0f) || !(height > 0.0f)) return quads;
  struct Placed {
    GlyphShape shape;
    float pen;
  };
  std::vector<Placed> placed;
  float pen = 0.0f;
  for (char32_t c : characters(utf8)) {
    GlyphShape shape;
    if (!glyphs(c, shape)) continue;
    placed.push_back({shape, pen});
    pen += shape.advance;
  }
  if (placed.empty()) return quads;
  float scale = height / linePixels;
  // A pen of 200 at scale 0.005 is 1 m wide; a maxWidth of 0.8 lowers the scale to 0.004,
  // shrinking the height alike.
  if (maxWidth > 0.0f && pen * scale > maxWidth) scale = maxWidth / pen;
  // Reading left to right from the front is along -x; the line is centred on the origin.
  const float left = pen * scale * 0.5f;
  const float top = linePixels * scale * 0.5f;
  for (const Placed& p : placed) {
    // Its advance has already moved the pen, so the gap stays.
    if (p.shape.max.x <= p.shape.min.x || p.shape.max.y <= p.shape.min.y) continue;  // a space
    quads.push_back({{left - (p.pen + p.shape.min.x) * scale, top - p.shape.min.y * scale},
                     {left - (p.pen + p.shape.max.x) * scale, top - p.shape.max.y * scale},
                     p.shape.uvMin,
                     p.shape.uvMax});
  }
  return quads;
}

}  // namespace app
