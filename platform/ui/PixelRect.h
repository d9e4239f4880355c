#pragma once
// A rectangle in screen pixels: origin at the bottom-left corner of the screen, x right, y up (the
// same axes as touch and pointer positions, so a hit test is a plain comparison).

#include <glm/glm.hpp>

namespace ui {

struct PixelRect {
  float x = 0.0f;  // left edge
  float y = 0.0f;  // bottom edge
  float width = 0.0f;
  float height = 0.0f;

  // True when `point` lies inside; the left and bottom edges belong to the rectangle, the right and
  // top edges to its neighbours.
  bool contains(const glm::vec2& point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace ui
