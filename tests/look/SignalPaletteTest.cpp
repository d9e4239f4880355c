// The palette safe for red-green colour blindness: a cargo zone's two states, and the signals each
// level shows together (zones, goals, bays, guide arrows), stay apart for protanopia and deuteranopia,
// where the game's own colours run together.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/look/SignalPalette.h"
#include "app/types/GameTypes.h"
#include "core/targetChangeColor.h"
#include "look/ColourVision.h"
#include "platform/engine/BuildList.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace look_test {
namespace {

constexpr Vision visions[] = {Vision::normal, Vision::protanopia, Vision::deuteranopia};
const char* nameOf(Vision v) {
  return v == Vision::normal ? "normal vision" : v == Vision::protanopia ? "protanopia" : "deuteranopia";
}
// Apart at a glance.
constexpr float glance = 30.0f;

glm::vec3 drawn(const glm::vec4& colour, bool safe) {
  return glm::vec3(app::signalColour(colour, safe));
}

TEST(SignalPaletteTest, ACargoZonesTwoStatesStayApartForRedGreenColourBlindness) {
  const targetChangeColor zone;  // the rules' blue, and green while a piece is in the zone
  const glm::vec4 guideArrow{1.0f, 0.55f, 0.1f, 1.0f};  // the cargo level's arrow points at it
  for (Vision vision : visions) {
    EXPECT_GE(apart(drawn(zone.emptyColor(), true), drawn(zone.fullColor(), true), vision), 2 * glance)
        << nameOf(vision);
    for (const glm::vec4& state : {zone.emptyColor(), zone.fullColor()})
      EXPECT_GE(apart(drawn(state, true), drawn(guideArrow, true), vision), glance) << nameOf(vision);
  }
  // With the game's own colours the full zone and the arrow run together for deuteranopia.
  EXPECT_LT(apart(drawn(zone.fullColor(), false), drawn(guideArrow, false), Vision::deuteranopia), glance);
}

TEST(SignalPaletteTest, GreysAndWhitesAndAlphaStayAsTheyAre) {
  const glm::vec4 gate{0.94f, 0.94f, 0.94f, 1.0f};
  EXPECT_EQ(app::signalColour(gate, true), gate);
  EXPECT_EQ(app::signalColour({0.0f, 1.0f, 0.0f, 0.4f}, true).a, 0.4f);
  EXPECT_EQ(app::signalColour({0.0f, 1.0f, 0.0f, 1.0f}, false), glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
}

// Every level's signals, two by two: apart in the safe palette for every vision; and somewhere in the
// game two that run together in their own colours (what the palette is for).
TEST(SignalPaletteTest, TheSignalsOfEveryLevelStayApartInTheSafePalette) {
  engine::ComponentRegistry registry;
  registerGameTypes(registry);
  engine::World world;
  installGameBackends(world, registry);
  std::string error;
  ASSERT_TRUE(
      engine::loadBuildList(world, registry, std::filesystem::path(TRUCK_SCENES_DIR) / "build.json", error))
      << error;
  float closestOwn = 1e9f;
  for (const auto& entry : world.scenes().buildList()) {
    ASSERT_TRUE(world.loadSceneNow(entry.name)) << entry.name;
    std::map<std::string, glm::vec4> signals;  // by material, each colour once
    for (const auto& object : world.objects())
      for (render::Renderer* renderer : object->components<render::Renderer>())
        for (const auto& material : renderer->materials)
          if (material && material->signal()) signals[material->name()] = material->color();
    if (const auto* zone = world.findFirst<targetChangeColor>())
      signals["a zone with cargo"] = zone->fullColor();
    for (auto a = signals.begin(); a != signals.end(); ++a) {
      for (auto b = std::next(a); b != signals.end(); ++b) {
        for (Vision vision : visions)
          EXPECT_GE(apart(drawn(a->second, true), drawn(b->second, true), vision), glance)
              << entry.name << ": " << a->first << " and " << b->first << ", " << nameOf(vision);
        closestOwn =
            std::min(closestOwn, apart(drawn(a->second, false), drawn(b->second, false), Vision::protanopia));
      }
    }
  }
  EXPECT_LT(closestOwn, glance / 2) << "the game's own colours would need no other palette";
}

}  // namespace
}  // namespace look_test
