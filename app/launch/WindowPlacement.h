#pragma once
// Where the window opens: as the player left it (size, place), unless the displays changed since.
// A window whose place lies on no display any more (a monitor unplugged) opens in the middle of the
// first display; a size larger than its display falls back to the default size, or, where that does
// not fit either, to the largest 16:9 size within nine tenths of the display.

#include <optional>
#include <vector>

namespace app {

// A rectangle in the desktop's screen coordinates.
struct WindowRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

// `displays`: the usable area of each display, the first display first (none known: the window opens
// at the stored or default size wherever the system puts it, `centred`).
struct Placement {
  WindowRect rect;
  bool centred = false;  // no display known: the system's centre
  friend bool operator==(const Placement&, const Placement&) = default;
};
Placement placeWindow(const std::optional<WindowRect>& stored, const std::vector<WindowRect>& displays,
                      int defaultWidth, int defaultHeight);

}  // namespace app
