#pragma once
// The pictures the window draws, by name: small vector drawings in the picture's box, so a control
// shows a sign and never the name of its picture. Pictures without a drawing here are a fault of the
// scene (the layout check names them); the window then shows only the picture's tint.

#include <string_view>

#include <imgui.h>

namespace app {

class PictureIcons {
 public:
  // True when the window has a drawing for `picture`.
  static bool knows(std::string_view picture);
  // Draws `picture` into the box from `min` to `max` (ImGui screen space) with the picture's tint
  // where the drawing takes one; false, drawing nothing, when unknown.
  static bool draw(ImDrawList& canvas, ImFont& font, std::string_view picture, const ImVec2& min,
                   const ImVec2& max, ImU32 tint);
};

}  // namespace app
