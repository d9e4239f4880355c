#pragma once
// The pointer the on-screen controls see: the mouse, or the first finger on a touch screen, taken
// from SDL's events and handed to ImGui each frame. ImGui's own SDL binding reads the mouse from
// SDL's state instead, which misses a press and release between two frames and knows nothing of
// events made by tests; this feed keeps both, and shows a press where it happened even when the
// pointer moved on (or was let go) before the frame was drawn.
//
// Touch screens: SDL also sends mouse events made from the first finger; those are left out, the
// finger itself is the pointer.

#include <SDL.h>
#include <glm/glm.hpp>

#include "app/devices/SdlFinger.h"

struct ImGuiIO;

namespace app {

class PointerFeed {
 public:
  // One event; `windowPixels` is the drawable size and `windowPoints` the window's size in SDL's
  // coordinates (the two differ on a high-density display).
  void handle(const SDL_Event& event, const glm::vec2& windowPixels, const glm::vec2& windowPoints);
  // Gives ImGui this frame's pointer: call after the platform's new frame, before ImGui::NewFrame.
  void apply(ImGuiIO& io);

 private:
  glm::vec2 position_{-1.0e9f};
  bool down_ = false;          // the button or finger as it is now
  bool pressedSince_ = false;  // went down since the last frame (shown down for one frame at least)
  glm::vec2 pressedAt_{0.0f};  // where it went down
  bool known_ = false;         // a position has been reported
  SdlFinger finger_ = 0;       // the finger that is the pointer, while one is down
  bool fingerDown_ = false;
};

}  // namespace app
