#pragma once
// One pointer on the screen as the on-screen controls take it: the mouse, or one finger of a touch
// screen. Each works a control of its own, so one finger can steer while another holds the gas.

#include <glm/glm.hpp>

namespace app {

struct ScreenPointer {
  static constexpr int mouse = -1;

  int id = mouse;         // the mouse, or 0, 1, ... for the fingers in the order they touched
  glm::vec2 at{0.0f};     // pixels from the top-left corner, where it is (or went up)
  glm::vec2 moved{0.0f};  // pixels moved since the last frame
  // Where it last went down: a press and a swipe quicker than a frame still start where they did.
  glm::vec2 pressedAt{0.0f};
  bool down = false;      // held now
  bool pressed = false;   // went down since the last frame
  bool released = false;  // went up since the last frame
};

}  // namespace app
