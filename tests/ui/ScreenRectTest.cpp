// Where anchored controls land in pixels on screens of different sizes.

#include <gtest/gtest.h>

#include "platform/ui/ScreenRect.h"

using ui::PixelRect;
using ui::ScreenAnchor;
using ui::ScreenRect;

namespace {

// Checks which pixels an anchor, an offset and a size give on a screen, and which rectangle owns a
// point on a shared edge. Pixels count from the bottom left with y upwards, so a rectangle 50 high
// at the top of a 1080 screen starts at 1030. Offsets and sizes are meant for the reference screen
// and are scaled for others.
struct PlacementCase {
  const char* what;
  ScreenAnchor anchor;
  glm::vec2 offset;
  glm::vec2 screen;
  PixelRect expected;
};

class ScreenRectPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(ScreenRectPlacement, LandsWhereItsAnchorSays) {
  const PlacementCase& c = GetParam();
  // The size is the same in all cases, so they differ only in anchor, offset and screen.
  const ScreenRect rect{c.anchor, c.offset, {100.0f, 50.0f}};
  const PixelRect got = rect.pixelRect(c.screen);
  EXPECT_FLOAT_EQ(got.x, c.expected.x) << c.what;
  EXPECT_FLOAT_EQ(got.y, c.expected.y) << c.what;
  EXPECT_FLOAT_EQ(got.width, c.expected.width) << c.what;
  EXPECT_FLOAT_EQ(got.height, c.expected.height) << c.what;
}

constexpr glm::vec2 reference{1920.0f, 1080.0f};

// The anchor fixes the matching point of the rectangle too: centred, x is (1920 - 100) / 2 = 910.
// At 3840 by 2160 the scale is 2, so top right gives x = 3840 - 200 - 40 = 3600 and y = 2160 - 100
// - 60 = 2000. At 1280 by 720 it is 2/3, which turns the offset 30, 60 into 20, 40. At 2400 by
// 1080 the scale stays 1 and only the anchor point moves: 2400 - 100 - 20 = 2280.
INSTANTIATE_TEST_SUITE_P(
    Anchors, ScreenRectPlacement,
    testing::Values(
        PlacementCase{"top left corner", ScreenAnchor::topLeft, {0, 0}, reference, {0, 1030, 100, 50}},
        PlacementCase{"top edge", ScreenAnchor::top, {0, 0}, reference, {910, 1030, 100, 50}},
        PlacementCase{"top right corner", ScreenAnchor::topRight, {0, 0}, reference, {1820, 1030, 100, 50}},
        PlacementCase{"left edge", ScreenAnchor::left, {0, 0}, reference, {0, 515, 100, 50}},
        PlacementCase{"centre", ScreenAnchor::center, {0, 0}, reference, {910, 515, 100, 50}},
        PlacementCase{"right edge", ScreenAnchor::right, {0, 0}, reference, {1820, 515, 100, 50}},
        PlacementCase{"bottom left", ScreenAnchor::bottomLeft, {0, 0}, reference, {0, 0, 100, 50}},
        PlacementCase{"bottom edge", ScreenAnchor::bottom, {0, 0}, reference, {910, 0, 100, 50}},
        PlacementCase{"bottom right", ScreenAnchor::bottomRight, {0, 0}, reference, {1820, 0, 100, 50}},
        PlacementCase{"offset inwards from a corner",
                      ScreenAnchor::topRight,
                      {-20, -30},
                      reference,
                      {1800, 1000, 100, 50}},
        PlacementCase{"twice the reference: everything doubles",
                      ScreenAnchor::topRight,
                      {-20, -30},
                      {3840, 2160},
                      {3600, 2000, 200, 100}},
        PlacementCase{"smaller screen scales down",
                      ScreenAnchor::bottomLeft,
                      {30, 60},
                      {1280, 720},
                      {20, 40, 66.666664f, 33.333332f}},
        PlacementCase{"wider screen keeps the corner distance",
                      ScreenAnchor::bottomRight,
                      {-20, 10},
                      {2400, 1080},
                      {2280, 10, 100, 50}},
        PlacementCase{"wider screen keeps the centre centred",
                      ScreenAnchor::center,
                      {0, 0},
                      {2400, 1080},
                      {1150, 515, 100, 50}}));

// The lower and left edges are inside and the upper and right ones outside, so x = 100 belongs to
// the right rectangle alone and a point on a seam cannot hit two neighbours. The point 50, 50 lies
// on the upper edge and is outside.
TEST(PixelRect, EdgesBelongToOneRectangleOnly) {
  const PixelRect left{0, 0, 100, 50};
  const PixelRect right{100, 0, 100, 50};
  const glm::vec2 onTheSeam{100, 10};
  EXPECT_FALSE(left.contains(onTheSeam));
  EXPECT_TRUE(right.contains(onTheSeam));
  EXPECT_TRUE(left.contains({0, 0}));
  EXPECT_FALSE(left.contains({50, 50}));
}

}  // namespace
