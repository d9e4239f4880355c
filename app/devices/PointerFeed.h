#pragma once
// The pointers the on-screen controls see, taken from SDL's events: the mouse, and every finger on a
// touch screen on its own (ScreenPointer), each frame with what it did since the last. ImGui gets the
// first of them (the mouse, or the first finger down) for its own items (a text field, an open list);
// its own SDL binding reads the mouse from SDL's state instead, which misses a press and release
// between two frames and knows nothing of events made by tests, so this feed gives it that too.
//
// Touch screens: SDL also sends mouse events made from the first finger; those are left out, the
// fingers themselves are the pointers.

#include <map>
#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

#include "app/devices/SdlFinger.h"
#include "app/overlay/ScreenPointer.h"

struct ImGuiIO;

namespace app {

class PointerFeed {
 public:
  // One event; `windowPixels` is the drawable size and `windowPoints` the window's size in SDL's
  // coordinates (the two differ on a high-density display).
  void handle(const SDL_Event& event, const glm::vec2& windowPixels, const glm::vec2& windowPoints);
  // Gives ImGui this frame's first pointer: call after the platform's new frame, before ImGui::NewFrame.
  void apply(ImGuiIO& io);
  // Every pointer known this frame with what it did since the last call; a finger that went up is
  // reported once, released, and then forgotten.
  std::vector<ScreenPointer> take();

 private:
  ScreenPointer& finger(SdlFinger sdl);  // the pointer of an SDL finger, made when it touches

  // ImGui's one pointer: the mouse, or the first finger while it touches.
  void feedImGui(const SDL_Event& event, const glm::vec2& windowPixels, const glm::vec2& scale);

  ScreenPointer mouse_;
  bool mouseKnown_ = false;  // a position has been reported
  std::map<SdlFinger, ScreenPointer> fingers_;
  int nextFinger_ = 0;

  struct {
    glm::vec2 position{-1.0e9f};
    bool down = false;          // the button or finger as it is now
    bool pressedSince = false;  // went down since the last frame (shown down for one frame at least)
    glm::vec2 pressedAt{0.0f};  // where it went down
    bool known = false;         // a position has been reported
    SdlFinger finger = 0;       // the finger that is the pointer, while one is down
    bool fingerDown = false;
  } imgui_;
};

}  // namespace app
