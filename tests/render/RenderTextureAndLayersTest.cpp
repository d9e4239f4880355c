// Render textures keep their side within what graphics can make; layer masks and names.

#include <gtest/gtest.h>

#include "platform/render/Layers.h"
#include "platform/render/RenderTexture.h"

namespace {

TEST(RenderTexture, IsSquareWithTheAskedDepthAndFlags) {
  render::RenderTexture texture(256, 16);
  EXPECT_EQ(texture.width(), 256);
  EXPECT_EQ(texture.height(), 256);
  EXPECT_EQ(texture.depthBits(), 16);
  EXPECT_FALSE(texture.isDestroyed());
  // Destroying is a state of the object, apart from its C++ lifetime: the texture can still be
  // asked about it afterwards.
  texture.destroyNow();
  EXPECT_TRUE(texture.isDestroyed());
}

// Unusable sizes are corrected, not refused. Sides below 1 become 1 and 100000 comes down to 8192.
// Depth goes up to the next usable value, so 17 gives 24 although 16 is closer, and -3 gives 0.
TEST(RenderTexture, BadSidesAndDepthsAreTakenAsTheNearestThatWorks) {
  struct Case {
    int side, depth, expectedSide, expectedDepth;
  } cases[] = {{0, 16, 1, 16}, {-512, 0, 1, 0}, {100000, 24, 8192, 24}, {64, 17, 64, 24}, {64, -3, 64, 0}};
  for (const Case& c : cases) {
    render::RenderTexture texture(c.side, c.depth);
    EXPECT_EQ(texture.width(), c.expectedSide) << c.side;
    EXPECT_EQ(texture.height(), c.expectedSide) << c.side;
    EXPECT_EQ(texture.depthBits(), c.expectedDepth) << c.depth;
  }
}

TEST(LayerMask, TakesAndLeavesLayers) {
  constexpr render::LayerMask all = render::LayerMask::everything();
  static_assert(all.contains(0) && all.contains(31));
  // Evaluated at compile time, where a shift by 32 or -1 would not compile, so contains() must
  // check the range before it shifts.
  static_assert(!all.contains(32) && !all.contains(-1));
  // Layer n is bit n: leaving out layer 4 clears 0x10 from 0xFFFFFFFF, and layers 0 and 4 together
  // make 0x01 + 0x10 = 0x11.
  EXPECT_EQ(all.without(4).bits, 0xFFFFFFEFu);
  EXPECT_EQ(render::LayerMask::nothing().with(0).with(4).bits, 0x11u);
  EXPECT_EQ(render::LayerMask::only(31).bits, 0x80000000u);
  // A layer past 31 gives an empty mask instead of wrapping round to layer 0.
  EXPECT_EQ(render::LayerMask::only(32).bits, 0u);
}

// Layers without a name and indices out of range both read as "". That is why looking up "" must
// give -1 and not the first unnamed layer.
TEST(LayerNames, AreOptionalAndFoundByExactName) {
  render::LayerNames names;
  EXPECT_EQ(names.name(0), "Default");
  EXPECT_EQ(names.name(7), "");
  EXPECT_EQ(names.name(99), "");
  EXPECT_TRUE(names.setName(8, "Mirror"));
  EXPECT_FALSE(names.setName(32, "Nowhere"));
  EXPECT_EQ(names.indexOf("Mirror"), 8);
  EXPECT_EQ(names.indexOf("mirror"), -1);
  EXPECT_EQ(names.indexOf(""), -1);
}

}  // namespace
