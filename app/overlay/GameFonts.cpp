/*
 * Adds one font file to an ImGui atlas at two sizes, or the built-in font once for both roles when
 * the file is absent.
 */
#include "app/overlay/GameFonts.h"

#include <filesystem>

#include <imgui.h>

namespace app {

namespace {

constexpr const char* fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr float textPixels = 48.0f;  // made large once, drawn at each text's own size
constexpr float panelPixels = 17.0f;
// ImGui keeps this pointer without copying, so the array must outlive the call.
const ImWchar ranges[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0};

}  // namespace

GameFonts GameFonts::addTo(ImFontAtlas& atlas) {
  if (!std::filesystem::exists(fontFile)) {
    ImFont* font = atlas.AddFontDefault();
    return {font, font};
  }
  return {atlas.AddFontFromFileTTF(fontFile, textPixels, nullptr, ranges),
          atlas.AddFontFromFileTTF(fontFile, panelPixels, nullptr, ranges)};
}

}  // namespace app
