#pragma once
// What a drag event carries: where the pointer (finger or mouse) is and how far it moved.

#include <glm/glm.hpp>

namespace ui {

struct PointerEvent {
  glm::vec2 position{0.0f};  // screen pixels, origin bottom-left, y up
  glm::vec2 delta{0.0f};     // movement since the pointer's previous event, pixels
  int pointerId = 0;         // finger id, or -1 for the mouse
};

}  // namespace ui
