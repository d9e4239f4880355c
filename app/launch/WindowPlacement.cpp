#include "app/launch/WindowPlacement.h"

#include <algorithm>

namespace app {

namespace {

bool holds(const WindowRect& area, int x, int y) {
  return x >= area.x && y >= area.y && x < area.x + area.width && y < area.y + area.height;
}

bool fits(const WindowRect& area, int width, int height) {
  return width <= area.width && height <= area.height;
}

WindowRect centredOn(const WindowRect& area, int width, int height) {
  return {area.x + (area.width - width) / 2, area.y + (area.height - height) / 2, width, height};
}

// `width` x `height` in the middle of `area` where it fits; else the default size, else the largest
// 16:9 size within nine tenths of the area.
WindowRect fittedOn(const WindowRect& area, int width, int height, int defaultWidth, int defaultHeight) {
  if (fits(area, width, height)) return centredOn(area, width, height);
  if (fits(area, defaultWidth, defaultHeight)) return centredOn(area, defaultWidth, defaultHeight);
  const int fitted = std::min(area.width * 9 / 10, area.height * 9 / 10 * 16 / 9);
  return centredOn(area, fitted, fitted * 9 / 16);
}

}  // namespace

Placement placeWindow(const std::optional<WindowRect>& stored, const std::vector<WindowRect>& displays,
                      int defaultWidth, int defaultHeight) {
  const bool known = stored && stored->width > 0 && stored->height > 0;
  const int width = known ? stored->width : defaultWidth;
  const int height = known ? stored->height : defaultHeight;
  if (displays.empty()) return {{0, 0, width, height}, true};

  // The display under the middle of the window's top edge, where its title bar is grabbed.
  const WindowRect* display = nullptr;
  for (const WindowRect& d : displays)
    if (known && !display && holds(d, stored->x + stored->width / 2, stored->y)) display = &d;
  if (!display || !fits(*display, width, height))
    return {fittedOn(display ? *display : displays.front(), width, height, defaultWidth, defaultHeight),
            false};
  // Where it was, moved in where it reached past the display's edges.
  WindowRect rect = *stored;
  rect.x = std::clamp(rect.x, display->x, display->x + display->width - rect.width);
  rect.y = std::clamp(rect.y, display->y, display->y + display->height - rect.height);
  return {rect, false};
}

}  // namespace app
