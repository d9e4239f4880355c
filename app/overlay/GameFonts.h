#pragma once
// The window's fonts: one large font that draws every text of the game at that text's own size, and
// a smaller one for panels (adverts, the debug overlay). DejaVu Sans where it is installed (Latin with
// the extended letters of Turkish: ı, ş, ğ, İ ...), ImGui's own font otherwise.

struct ImFont;
struct ImFontAtlas;

namespace app {

struct GameFonts {
  ImFont* texts = nullptr;
  ImFont* panels = nullptr;

  // Adds both to `atlas` (the window's, or one of a test's own).
  static GameFonts addTo(ImFontAtlas& atlas);
};

}  // namespace app
