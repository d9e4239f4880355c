#pragma once
// How the screen's texts are shown: in the player's language (ui::TextCatalogue; none: the game's
// own English) and at the player's text size (the settings' UI scale, 75 to 150 %). A text grows by
// the scale as far as its box lets it (its longest word within the box's width, its lines within
// the box's height) and never below its own size; a smaller scale makes it smaller. The overlay
// draws texts at that size and the layout check measures them at it.

#include <string>
#include <string_view>

#include <glm/glm.hpp>

struct ImFont;

namespace ui {
class TextCatalogue;
}  // namespace ui

namespace app {

struct TextLook {
  const ui::TextCatalogue* language = nullptr;
  float scale = 1.0f;

  // What the player reads for a text of the game.
  std::string shown(std::string_view text) const;
  // The size in pixels `text` (as shown) is drawn at, whose own size is `pixels`, in a box of `box`
  // pixels (width, height).
  float pixelsFor(const ImFont& font, const std::string& text, float pixels, const glm::vec2& box) const;
  // Whether `text` at `pixels` keeps its longest word within `box`'s width and its lines within its
  // height (a quarter more allowed: a line's gaps above and below).
  static bool fits(const ImFont& font, const std::string& text, float pixels, const glm::vec2& box);
};

}  // namespace app
