// Where the window opens: as the player left it while that still lies on a display and fits it, and
// otherwise on a display, at a size that fits (a monitor unplugged, a smaller display).

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/launch/WindowPlacement.h"

namespace launch_test {
namespace {

using app::WindowRect;

TEST(WindowPlacementTest, TheStoredWindowOpensWhereItFitsAndFallsBackWhereNot) {
  const WindowRect laptop{0, 0, 1920, 1040};  // usable area: the panel's strip left out
  const WindowRect monitor{1920, 0, 2560, 1440};
  const WindowRect small{0, 0, 1024, 600};
  struct Case {
    const char* what;
    std::optional<WindowRect> stored;
    std::vector<WindowRect> displays;
    app::Placement expected;
  };
  const Case cases[] = {
      {"first run", std::nullopt, {laptop}, {{320, 160, 1280, 720}, false}},
      {"as left", WindowRect{100, 80, 1600, 900}, {laptop}, {{100, 80, 1600, 900}, false}},
      {"on the second display",
       WindowRect{2200, 100, 2000, 1200},
       {laptop, monitor},
       {{2200, 100, 2000, 1200}, false}},
      {"its display unplugged: the first display's middle",
       WindowRect{2200, 100, 1600, 900},
       {laptop},
       {{160, 70, 1600, 900}, false}},
      {"too large for its display now: the default size",
       WindowRect{0, 0, 2400, 1300},
       {laptop},
       {{320, 160, 1280, 720}, false}},
      {"unplugged and too large: the default size",
       WindowRect{2000, 0, 2400, 1300},
       {laptop},
       {{320, 160, 1280, 720}, false}},
      {"even the default too large: 16:9 in nine tenths", std::nullopt, {small}, {{51, 41, 921, 518}, false}},
      {"reaching past the edge: moved in",
       WindowRect{1000, 500, 1280, 720},
       {laptop},
       {{640, 320, 1280, 720}, false}},
      {"no display known", WindowRect{5, 5, 1000, 700}, {}, {{0, 0, 1000, 700}, true}},
      {"a stored size of nothing", WindowRect{5, 5, 0, 700}, {laptop}, {{320, 160, 1280, 720}, false}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(app::placeWindow(c.stored, c.displays, 1280, 720), c.expected) << c.what;
}

}  // namespace
}  // namespace launch_test
