/*
 * Turns an anchored rectangle in reference units into pixels, using one fraction both for the
 * point on the screen and for the matching point on the control.
 */
#include "platform/ui/ScreenRect.h"

namespace ui {

namespace {

// Where the anchor sits as a fraction of the screen (0 left/bottom, 0.5 centre, 1 right/top).
glm::vec2 anchorFraction(ScreenAnchor anchor) {
  switch (anchor) {
    case ScreenAnchor::topLeft:
      return {0.0f, 1.0f};
    case ScreenAnchor::top:
      return {0.5f, 1.0f};
    case ScreenAnchor::topRight:
      return {1.0f, 1.0f};
    case ScreenAnchor::left:
      return {0.0f, 0.5f};
    case ScreenAnchor::center:
      return {0.5f, 0.5f};
    case ScreenAnchor::right:
      return {1.0f, 0.5f};
    case ScreenAnchor::bottomLeft:
      return {0.0f, 0.0f};
    case ScreenAnchor::bottom:
      return {0.5f, 0.0f};
    case ScreenAnchor::bottomRight:
      return {1.0f, 0.0f};
  }
  return {0.5f, 0.5f};
}

}  // namespace

PixelRect ScreenRect::pixelRect(const glm::vec2& screenSize) const {
  const float scale = scaleFor(screenSize);
  const glm::vec2 fraction = anchorFraction(anchor);
  const glm::vec2 pixelSize = size * scale;
  // For topRight with offset (-10, -10) and size 160 x 30 on a 3840 x 2160 screen the scale is 2,
  // so the corner is (3840 - 20 - 320, 2160 - 20 - 60) = (3500, 2080).
  const glm::vec2 corner = fraction * screenSize + offset * scale - fraction * pixelSize;
  return {corner.x, corner.y, pixelSize.x, pixelSize.y};
}

}  // namespace ui
