#include "app/overlay/TextLook.h"

#include <cfloat>
#include <sstream>

#include <imgui.h>

#include "platform/ui/TextCatalogue.h"

namespace app {

namespace {

constexpr float slack = 0.5f;  // as the layout check has it

}  // namespace

std::string TextLook::shown(std::string_view text) const {
  return language ? language->shown(text) : std::string(text);
}

bool TextLook::fits(const ImFont& font, const std::string& text, float pixels, const glm::vec2& box) {
  std::istringstream words(text);
  for (std::string word; words >> word;)
    if (font.CalcTextSizeA(pixels, FLT_MAX, 0.0f, word.c_str()).x > box.x + slack) return false;
  return font.CalcTextSizeA(pixels, FLT_MAX, box.x, text.c_str()).y <= box.y * 1.25f + slack;
}

float TextLook::pixelsFor(const ImFont& font, const std::string& text, float pixels,
                          const glm::vec2& box) const {
  const float wanted = pixels * scale;
  if (scale <= 1.0f || text.empty()) return wanted;
  // Grown, a text keeps two pixels from its box's sides: ImGui breaks a line at a word a hair wider
  // than the box, which the check's half pixel of slack would let through.
  const glm::vec2 room{box.x - 2.0f, box.y};
  if (fits(font, text, wanted, room)) return wanted;
  if (!fits(font, text, pixels, room)) return pixels;
  // The largest size between the text's own and the scaled one that still fits.
  float low = pixels;
  float high = wanted;
  for (int i = 0; i < 8; ++i) {
    const float middle = (low + high) * 0.5f;
    (fits(font, text, middle, room) ? low : high) = middle;
  }
  return low;
}

}  // namespace app
