#pragma once
// Where an on-screen control sits: anchored to an edge, a corner or the centre of the screen, with an
// offset and a size in reference units of a 1920 x 1080 screen. Screen axes: x right, y up, origin at
// the bottom-left corner.
//
// On a real screen every reference unit becomes (screen height / 1080) pixels, so controls keep their
// shape and their size relative to the screen height; on a wider screen they keep their distance to
// their anchor and the extra width opens up between the anchors.

#include <glm/glm.hpp>

#include "platform/ui/PixelRect.h"

namespace ui {

enum class ScreenAnchor { topLeft, top, topRight, left, center, right, bottomLeft, bottom, bottomRight };

struct ScreenRect {
  static constexpr glm::vec2 referenceSize{1920.0f, 1080.0f};

  ScreenAnchor anchor = ScreenAnchor::center;
  // From the anchor point to the matching point of the control (its top-left corner for a top-left
  // anchor, its centre for the centre anchor, ...), in reference units; +y moves the control up.
  glm::vec2 offset{0.0f};
  glm::vec2 size{160.0f, 30.0f};  // reference units

  // The control's rectangle in pixels on a screen of `screenSize` pixels.
  PixelRect pixelRect(const glm::vec2& screenSize) const;
  // Pixels per reference unit on a screen of `screenSize` pixels.
  static float scaleFor(const glm::vec2& screenSize) { return screenSize.y / referenceSize.y; }

  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

}  // namespace ui
