// What the window's looks are made of, without a window: the generated surface pictures, the
// skies' light, the graphics levels' settings and the fit of the sun's shadow map.

#include <gtest/gtest.h>

#include <cmath>

#include "app/look/RenderQuality.h"
#include "app/look/ShadowFrame.h"
#include "app/look/SkyLook.h"
#include "app/look/SurfacePatterns.h"
#include "platform/render/Material.h"

namespace look_test {
namespace {

using app::Pattern;

// Calls the look functions directly and checks the pixels, colours, directions, settings and
// matrices they return. Pictures are judged by the plain mean of their three colour channels, or
// by alpha where the shape lies there, and shadow maps by projecting points through their matrix.
// Many checks state a relation, such as darker than, no less than or a whole number of texels, so
// the looks can be retuned without touching them as long as the relation holds.
float brightness(const glm::vec4& c) {
  return (c.r + c.g + c.b) / 3.0f;
}

TEST(SurfacePatterns, PicturesAreRepeatableAndTileWithoutASeam) {
  for (Pattern pattern : {Pattern::asphalt, Pattern::grass, Pattern::concrete, Pattern::clouds}) {
    SCOPED_TRACE(static_cast<int>(pattern));
    const app::Picture picture = app::SurfacePatterns::make(pattern, 64);
    ASSERT_EQ(picture.rgba.size(), 64u * 64u * 4u);
    EXPECT_EQ(picture.rgba, app::SurfacePatterns::make(pattern, 64).rgba);
    // Across each edge the picture goes on as it does between neighbouring pixels inside it.
    float across = 0.0f, inside = 0.0f;
    // Both sums take 128 pairs of neighbours: `across` the pairs that meet when the picture
    // repeats (63 and 0), `inside` those at its middle (31 and 32).
    for (int i = 0; i < 64; ++i) {
      across += std::abs(brightness(picture.at(63, i)) - brightness(picture.at(0, i)));
      across += std::abs(brightness(picture.at(i, 63)) - brightness(picture.at(i, 0)));
      inside += std::abs(brightness(picture.at(31, i)) - brightness(picture.at(32, i)));
      inside += std::abs(brightness(picture.at(i, 31)) - brightness(picture.at(i, 32)));
    }
    // The 0.5 is about 0.004 a pair. It keeps a very smooth picture, whose inner differences are
    // almost nothing, from failing over rounding.
    EXPECT_LT(across, inside * 2.0f + 0.5f);
    // Not one flat colour.
    float lowest = 1.0f, highest = 0.0f;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        // For clouds the variation is looked for in alpha, not in colour.
        const float b = pattern == Pattern::clouds ? picture.at(x, y).a : brightness(picture.at(x, y));
        lowest = std::min(lowest, b);
        highest = std::max(highest, b);
      }
    EXPECT_GT(highest - lowest, 0.05f);
  }
}

// x runs across the road and y along it: kerb at 4, edge line at 21, bare asphalt at 64, middle
// line at 128. These positions hold for a picture 256 pixels wide.
TEST(SurfacePatterns, TheRoadHasKerbsLinesAndADashedMiddle) {
  const app::Picture road = app::SurfacePatterns::make(Pattern::road, 256);
  const float asphalt = brightness(road.at(64, 100));
  EXPECT_LT(asphalt, 0.45f);
  EXPECT_GT(road.at(4, 10).r, road.at(4, 10).g + 0.2f) << "a red kerb stone";
  // 32 pixels further along, at y = 42, lies the neighbouring stone.
  EXPECT_GT(brightness(road.at(4, 10 + 32)), 0.7f) << "the next one white";
  EXPECT_GT(brightness(road.at(21, 100)), 0.7f) << "the edge line";
  EXPECT_GT(brightness(road.at(128, 40)), 0.7f) << "a dash down the middle";
  EXPECT_LT(brightness(road.at(128, 200)), 0.45f) << "and the gap after it";
}

TEST(SurfacePatterns, ASkidMarkIsDarkAndThinsOutAtItsSides) {
  const app::Picture skid = app::SurfacePatterns::make(Pattern::skid, 64);
  float middle = 0.0f, side = 0.0f;
  // Whole columns are summed, so a single uneven row does not decide. The strict comparison below
  // also fails for a mark that is transparent throughout, as 0 is not greater than 0.
  for (int y = 0; y < 64; ++y) {
    middle += skid.at(32, y).a;
    side += skid.at(0, y).a;
    EXPECT_LT(brightness(skid.at(32, y)), 0.1f);
  }
  EXPECT_GT(middle, side * 3.0f);
}

TEST(SkyLook, TheFourWeathersReadTheirSkysProperties) {
  render::Material sunset("Sunset");
  sunset.setColor({0.9f, 0.5f, 0.3f, 1.0f});
  sunset.declareColor("sunColor", {1.0f, 0.6f, 0.3f, 1.0f});
  sunset.declareFloat("sunHeight", 8.0f);
  sunset.declareFloat("sunTurn", 90.0f);
  sunset.declareFloat("fogDistance", 400.0f);
  // Height and turn are in degrees: 8 up and 90 round give about (0.99, 0.14, 0). The background
  // passed here has alpha 0, so it does not colour the fog.
  const app::SkyLook look = app::SkyLook::of(&sunset, glm::vec4(0.0f));
  EXPECT_EQ(look.zenith, glm::vec3(0.9f, 0.5f, 0.3f));
  EXPECT_EQ(look.sunColour, glm::vec3(1.0f, 0.6f, 0.3f));
  EXPECT_NEAR(look.toSun.y, std::sin(8.0f * 3.14159265f / 180.0f), 1e-5f);
  EXPECT_NEAR(look.toSun.x, std::cos(8.0f * 3.14159265f / 180.0f), 1e-5f) << "turned toward +x";
  EXPECT_NEAR(glm::length(look.toSun), 1.0f, 1e-5f);
  EXPECT_EQ(look.fogDistance, 400.0f);
  EXPECT_EQ(look.fogColour, look.horizon) << "the fog takes the horizon's colour unless told";

  // Overcast: clouds all over light more from all round than a clear sky of the same colour.
  render::Material overcast("Overcast"), clear("Clear");
  // Same colour for both, so only the clouds can make the difference in ambient light.
  for (render::Material* sky : {&overcast, &clear}) sky->setColor({0.5f, 0.55f, 0.6f, 1.0f});
  overcast.declareFloat("clouds", 1.0f);
  clear.declareFloat("clouds", 0.0f);
  EXPECT_GT(app::SkyLook::of(&overcast, {}).ambientAbove().r, app::SkyLook::of(&clear, {}).ambientAbove().r);
}

TEST(SkyLook, OutOfRangeOrWronglyTypedPropertiesFallBack) {
  render::Material odd("Odd");
  odd.declareFloat("horizon", 3.0f);  // a colour given as a number
  odd.declareFloat("clouds", 7.0f);
  odd.declareFloat("fogDistance", -5.0f);
  // Limited, not wrapped: the sine of 400 degrees would be about 0.64, but the sun has to end up
  // straight overhead, with y at 1.
  odd.declareFloat("sunHeight", 400.0f);
  const app::SkyLook look = app::SkyLook::of(&odd, {});
  // A property of the wrong type counts as not given, so the horizon is the zenith colour mixed 45
  // percent toward white.
  EXPECT_EQ(look.horizon, glm::mix(look.zenith, glm::vec3(1.0f), 0.45f));
  EXPECT_EQ(look.clouds, 1.0f);
  EXPECT_GE(look.fogDistance, 1.0f);
  EXPECT_NEAR(look.toSun.y, 1.0f, 1e-5f);
  // No sky material at all: a clear day, fogged into an opaque background.
  const app::SkyLook day = app::SkyLook::of(nullptr, {0.1f, 0.0f, 0.0f, 1.0f});
  EXPECT_GT(day.zenith.b, 0.5f);
  EXPECT_GT(day.toSun.y, 0.3f);
  EXPECT_EQ(day.fogColour, glm::vec3(0.1f, 0.0f, 0.0f));
  // The same call with a transparent background: the fog goes back to the horizon's colour.
  EXPECT_EQ(app::SkyLook::of(nullptr, glm::vec4(0.0f)).fogColour, day.horizon);
}

TEST(RenderQuality, HigherLevelsNeverBuyLess) {
  // Compares each of the levels 0 to 5 with the one below it, so equal neighbours pass but a drop
  // anywhere fails.
  for (int level = 1; level < 6; ++level) {
    const app::RenderQuality lower = app::RenderQuality::ofLevel(level - 1),
                             higher = app::RenderQuality::ofLevel(level);
    EXPECT_GE(higher.shadowSide, lower.shadowSide) << level;
    EXPECT_GE(higher.samples, lower.samples) << level;
    EXPECT_GE(higher.drawDistance, lower.drawDistance) << level;
  }
  EXPECT_EQ(app::RenderQuality::ofLevel(0).shadowSide, 0) << "the lowest level draws no shadows";
  EXPECT_EQ(app::RenderQuality::ofLevel(0).samples, 0);
  EXPECT_GT(app::RenderQuality::ofLevel(5).samples, 0);
  EXPECT_GT(app::RenderQuality::ofLevel(5).drawDistance, app::RenderQuality::ofLevel(0).drawDistance * 3.0f);
  // Levels outside 0 to 5 are taken as the nearest end.
  EXPECT_EQ(app::RenderQuality::ofLevel(-3).shadowSide, app::RenderQuality::ofLevel(0).shadowSide);
  EXPECT_EQ(app::RenderQuality::ofLevel(99).drawDistance, app::RenderQuality::ofLevel(5).drawDistance);
}

// Takes a point to the map's normalised coordinates, where -1 to 1 on each axis is inside the map.
glm::vec3 project(const glm::mat4& m, const glm::vec3& p) {
  const glm::vec4 clip = m * glm::vec4(p, 1.0f);
  return glm::vec3(clip) / clip.w;
}

TEST(ShadowFrame, TheMapCoversTheFocusAndItsSurroundings) {
  const glm::vec3 focus{30.0f, 0.0f, -12.0f};
  // A sun straight overhead is the awkward case, since a view built with y as its up direction
  // would have no sideways axis. The directions are not all of length 1, so `fit` has to cope with
  // that.
  for (glm::vec3 toSun : {glm::vec3(0.3f, 0.8f, -0.5f), glm::vec3(0, 1, 0), glm::vec3(-1, 0.1f, 0)}) {
    SCOPED_TRACE(toSun.x);
    const glm::mat4 map = app::ShadowFrame::fit(focus, toSun, 40.0f, 200.0f, 1024);
    for (glm::vec3 offset : {glm::vec3(0), glm::vec3(25, 0, 0), glm::vec3(0, 0, -25), glm::vec3(0, 20, 0)}) {
      const glm::vec3 p = project(map, focus + offset);
      // The largest of the three sizes is within 1 only if the point is inside on every axis,
      // depth included.
      EXPECT_LE(glm::max(glm::abs(p.x), glm::max(glm::abs(p.y), glm::abs(p.z))), 1.0f)
          << offset.x << offset.z;
    }
    // Nearer the sun is nearer in the map's depth: that is what a shadow test compares.
    EXPECT_LT(project(map, focus + glm::normalize(toSun) * 10.0f).z, project(map, focus).z);
  }
}

TEST(ShadowFrame, AGlidingFocusMovesTheMapByWholeTexels) {
  const glm::vec3 toSun = glm::normalize(glm::vec3(0.4f, 0.8f, 0.3f));
  const int side = 512;
  const glm::vec3 ground{5.0f, 0.0f, 5.0f};
  const glm::mat4 before = app::ShadowFrame::fit({0, 0, 0}, toSun, 40.0f, 200.0f, side);
  // Every step is measured against the same starting map, and the focus moves in z by half as much
  // as in x, so both map axes are put to the test.
  for (float step : {0.01f, 0.03f, 0.37f, 2.5f}) {
    const glm::mat4 after = app::ShadowFrame::fit({step, 0, step * 0.5f}, toSun, 40.0f, 200.0f, side);
    // A fixed point on the ground lands on the same spot within a texel, moved by whole texels.
    const glm::vec2 moved = (glm::vec2(project(after, ground)) - glm::vec2(project(before, ground))) * 0.5f *
                            static_cast<float>(side);
    // Normalised coordinates span 2 across 512 texels, so a shift of 0.01 would be 2.56 texels and
    // fail. Fractional shifts would make shadow edges shimmer as the focus glides.
    EXPECT_NEAR(moved.x, std::round(moved.x), 1e-2f) << step;
    EXPECT_NEAR(moved.y, std::round(moved.y), 1e-2f) << step;
  }
}

}  // namespace
}  // namespace look_test
