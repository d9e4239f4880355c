// Every level as a new player meets it, loaded from scenes/: the guide arrow points at the level's
// first target and follows the level's steps (the load, where it goes; the hitch, each gate, the
// bay), the goal line stands on a backdrop clear of the arrow, the HUD names the level, a map
// level's truck starts with its way ahead clear, the parking line says the side its bay is on, and
// the routes tell their gates, laps and coupling with a clock that starts with the lap.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/types/GameTypes.h"
#include "driving/CheckpointManager.h"
#include "game/GameSceneTest.h"
#include "platform/engine/BuildList.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/kit/CameraSwitcher.h"
#include "platform/kit/GuideArrow.h"
#include "platform/kit/StartPose.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

const std::filesystem::path scenesFolder = std::filesystem::path(TRUCK_SCENES_DIR);
const glm::vec2 screen{1280.0f, 720.0f};

class LevelGuide : public GameSceneTest {
 protected:
  void load(const std::string& scene, int mapLevel = -1) {
    world.prefs().setInt("TruckLevelID", std::max(mapLevel, 0));
    world.prefs().setInt("TruckLevelIDmap2", std::max(mapLevel, 0));
    ASSERT_TRUE(world.loadSceneNow(scene)) << scene;
    step(30);
  }
  void step(int frames) {
    for (int i = 0; i < frames; ++i) {
      world.time().realTime += 0.02;
      world.step(0.02f);
    }
  }
  kit::GuideArrow* arrow() { return world.findFirst<kit::GuideArrow>(); }
  void click(const std::string& path) { ASSERT_TRUE(at(path)->component<ui::Button>()->click()) << path; }
  // An object by its path from a root, shown or hidden.
  engine::SceneObject* at(const std::string& path) const {
    const std::size_t slash = path.find('/');
    for (const auto& object : world.objects()) {
      if (!object->isAlive() || object->transform().parent() || object->name() != path.substr(0, slash))
        continue;
      if (slash == std::string::npos) return object.get();
      if (engine::Transform* found = object->transform().find(path.substr(slash + 1)))
        return &found->object();
    }
    return nullptr;
  }
  bool shown(const std::string& path) const {
    const engine::SceneObject* object = at(path);
    return object && object->effectiveActive();
  }
  std::string text(const std::string& path) {
    engine::SceneObject* object = at(path);
    if (!object || !object->effectiveActive()) return "(hidden)";
    return object->component<ui::Text>()->text;
  }
  // The angle between where the arrow's nose points and the way to `target`, along the ground.
  float offTarget(const engine::SceneObject& target) {
    const engine::Transform& a = arrow()->transform();
    const glm::vec3 to = target.transform().position() - a.position();
    const glm::vec3 nose = a.forward();
    const float angle = std::atan2(to.x, to.z) - std::atan2(nose.x, nose.z);
    return std::abs(std::remainder(angle, 2.0f * 3.14159265f)) * 180.0f / 3.14159265f;
  }
  void pointsAt(const std::string& where, const std::string& path) {
    SCOPED_TRACE(where);
    ASSERT_NE(arrow(), nullptr);
    engine::SceneObject* target = at(path);
    ASSERT_NE(target, nullptr) << path;
    ASSERT_EQ(arrow()->current(), target)
        << "it points at " << (arrow()->current() ? arrow()->current()->name() : "nothing");
    EXPECT_TRUE(arrow()->body->effectiveActive());
    step(1);
    EXPECT_LT(offTarget(*target), 3.0f);
  }
  std::optional<glm::vec2> onScreen(render::Camera& camera, const glm::vec3& point) {
    const glm::vec4 clip = camera.projectionMatrix() * camera.viewMatrix() * glm::vec4(point, 1.0f);
    if (clip.w <= 0.0f) return std::nullopt;
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    return glm::vec2((ndc.x + 1.0f) * 0.5f * screen.x, (ndc.y + 1.0f) * 0.5f * screen.y);
  }
  // The goal line stands on a backdrop as large as its text, and no corner of the drawn arrow lies
  // behind it in the view the level starts in.
  void goalLineReadsClearOfTheArrow(const std::string& where) {
    SCOPED_TRACE(where);
    engine::SceneObject* line = at("Canvas/Goal Line");
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->effectiveActive()) << "the goal is told at the start";
    const auto* words = line->component<ui::Text>();
    const auto* backdrop = line->component<ui::Image>();
    ASSERT_NE(backdrop, nullptr) << "a backdrop keeps it readable on every sky";
    const ui::PixelRect text = words->rect.pixelRect(screen);
    const ui::PixelRect behind = backdrop->rect.pixelRect(screen);
    EXPECT_TRUE(behind.contains({text.x, text.y}) &&
                behind.contains({text.x + text.width - 1, text.y + text.height - 1}));
    EXPECT_GT(backdrop->color.a, 0.4f);
    if (!arrow()) return;  // a free roam before a mission
    const engine::SceneObject* body = arrow()->body.get();
    ASSERT_NE(body, nullptr);
    const auto* drawn = body->component<render::Renderer>();
    render::Camera& camera = shownCamera();
    for (int corner = 0; corner < 8; ++corner) {
      const glm::vec3 sign((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                           (corner & 4) ? 0.5f : -0.5f);
      const std::optional<glm::vec2> at = onScreen(camera, body->transform().toWorld(drawn->size * sign));
      if (!at) continue;
      EXPECT_FALSE(behind.contains(*at)) << "the arrow's corner " << corner << " is behind the goal line";
    }
  }
};

TEST_F(LevelGuide, EachLevelPointsTheWayToItsFirstTargetUnderAReadableGoalLineAndNamesItself) {
  struct Case {
    const char* scene;
    int level;
    const char* target;  // "": nothing to point at before the player starts the lap
    const char* name;
  };
  const Case cases[] = {
      {"Map One", 0, "Levels/Level 1/Goal", "Map One: level 1"},
      {"Map One", 1, "Levels/Level 2/Goal", "Map One: level 2"},
      {"Map One", 2, "Levels/Level 3/Goal", "Map One: level 3"},
      {"Map One", 3, "Levels/Level 4/Goal", "Map One: level 4"},
      {"Map One", 4, "Levels/Level 5/Goal", "Map One: level 5"},
      {"Map Two", 0, "Levels/Level 1/Goal", "Map Two: level 1"},
      {"Map Two", 1, "Levels/Level 2/Goal", "Map Two: level 2"},
      {"Map Two", 2, "Levels/Level 3/Goal", "Map Two: level 3"},
      {"Map Two", 3, "Levels/Level 4/Goal", "Map Two: level 4"},
      {"Map Two", 4, "Levels/Level 5/Goal", "Map Two: level 5"},
      {"Drop-off Level", -1, "Parcel B", "Drop off the cargo"},
      {"Parking Level", -1, "Park Goal", "Park in the bay"},
      {"Trailer Level", -1, "Trailer/Hitch Marker", "Tow the trailer to its bay"},
      {"Lift Level", -1, "Crate", "Lift the crate to the deck"},
      {"serbest1", -1, "", "Drive laps through the gates"},
      {"drift", -1, "", "Drift round the yard"},
      {"serbest", -1, "", "Roam the town"},
      {"Cargo Level", -1, "", "Cargo yard"},
  };
  for (const Case& c : cases) {
    const std::string where = std::string(c.scene) + (c.level >= 0 ? " " + std::to_string(c.level + 1) : "");
    SCOPED_TRACE(where);
    load(c.scene, c.level);
    EXPECT_EQ(text("Canvas/Level Name"), c.name);
    if (*c.target) {
      pointsAt(where, c.target);
    } else if (arrow()) {
      // Nothing to point at before the lap starts; then the lap's first gate.
      EXPECT_EQ(arrow()->current(), nullptr);
      EXPECT_FALSE(arrow()->body->effectiveActive()) << "no arrow before the lap starts";
      at("Lap Gates")->component<CheckpointManager>()->NextCheckpoint();
      step(1);
    }
    goalLineReadsClearOfTheArrow(where);
  }
}

// Nothing stands in the truck's way for the first stretch of a map level: a corridor as wide as a
// truck with room either side, straight ahead of its start.
TEST_F(LevelGuide, AMapLevelStartsWithItsWayAheadClear) {
  for (const char* map : {"Map One", "Map Two"}) {
    for (int level = 0; level < 5; ++level) {
      SCOPED_TRACE(std::string(map) + " " + std::to_string(level + 1));
      load(map, level);
      const std::string levelPath = "Levels/Level " + std::to_string(level + 1);
      const engine::Transform& start = at(levelPath + "/Start")->transform();
      const glm::vec3 ahead = start.forward(), side = glm::cross(glm::vec3(0, 1, 0), ahead);
      std::vector<const physics::BoxCollider*> barriers;
      for (engine::Transform* barrier : at(levelPath + "/Obstacles")->transform().children())
        for (const auto* box : barrier->object().components<physics::BoxCollider>()) barriers.push_back(box);
      for (float along = 2.0f; along <= 20.0f; along += 0.5f) {
        for (float across = -1.75f; across <= 1.75f; across += 0.25f) {
          const glm::vec3 point = start.position() + ahead * along + side * across;
          for (const physics::BoxCollider* box : barriers) {
            const glm::vec3 local = box->transform().toLocal(point) - box->center();
            const glm::vec3 half = box->size() * 0.5f;
            EXPECT_FALSE(std::abs(local.x) < half.x && std::abs(local.z) < half.z)
                << box->object().name() << " stands " << along << " m ahead";
          }
        }
      }
    }
  }
}

TEST_F(LevelGuide, TheParkingLineSaysTheSideItsBayIsOnAndTheBayEndsTheLevel) {
  load("Parking Level");
  engine::SceneObject* truck = world.findTagged("Player");
  engine::SceneObject* bay = world.findTagged("parkyap");
  ASSERT_TRUE(truck && bay);
  const std::string line = text("Canvas/Goal Line");
  const float side = truck->transform().toLocal(bay->transform().position()).x;
  EXPECT_NE(line.find(side > 0 ? "on the right" : "on the left"), std::string::npos) << line;
  EXPECT_EQ(line.find("finish"), std::string::npos) << "no finish beyond the bay: " << line;
  EXPECT_EQ(world.findTagged("win"), nullptr) << "the bay alone ends the level";
  // Parked over the bay's middle: the result shows and the driving controls go.
  truck->transform().setPose(bay->transform().position() + glm::vec3(0, 0.6f, 0),
                             bay->transform().rotation());
  truck->component<physics::RigidBody>()->setVelocity(glm::vec3(0.0f));
  step(10);
  EXPECT_TRUE(shown("Canvas/Success"));
  EXPECT_FALSE(shown("Canvas/Controls"));
}

// The arrow follows a load: at it while it waits, at where it goes while it rides on the forks.
TEST_F(LevelGuide, ALoadOnTheForksTurnsTheArrowToWhereItGoes) {
  struct Case {
    const char* scene;
    const char* load;
    const char* goesTo;
  };
  for (const Case& c : {Case{"Drop-off Level", "Parcel B", "DropOff/Carried"},
                        Case{"Lift Level", "Crate", "Deck Goal/Carried"}}) {
    SCOPED_TRACE(c.scene);
    load(c.scene);
    pointsAt(c.scene, c.load);
    engine::SceneObject* piece = at(c.load);
    at("Truck/Fork")
        ->transform()
        .setPose(piece->transform().position() + glm::vec3(0, 0.06f, 0), piece->transform().rotation());
    step(2);
    pointsAt(c.scene, c.goesTo);
  }
}

TEST_F(LevelGuide, TheDropOffCountsItsParcelsAndEndsWithTheLast) {
  load("Drop-off Level");
  EXPECT_EQ(text("Canvas/Cargo"), "0 / 3");
  int dropped = 0;
  for (const char* parcel : {"Parcel B", "Parcel A", "Parcel C"}) {
    EXPECT_FALSE(shown("Canvas/Success"));
    at(parcel)->transform().setPosition({0, 0.6f, 40});
    step(5);
    EXPECT_EQ(text("Canvas/Cargo"), std::to_string(++dropped) + " / 3");
  }
  step(2);
  EXPECT_TRUE(shown("Canvas/Success")) << "the result panel follows the last drop";
}

TEST_F(LevelGuide, TheTrailerRouteTellsTheCouplingAndTheGatesAndShowsTheBayLast) {
  load("Trailer Level");
  EXPECT_EQ(text("Canvas/Coupling Line"), "Trailer not coupled");
  EXPECT_EQ(text("Canvas/Gate Line"), "Gate 1 / 5");
  EXPECT_FALSE(shown("Trailer Bay")) << "the bay waits for the gates";
  step(100);
  EXPECT_EQ(text("Canvas/Clock"), "00 : 00 : 00") << "no clock before the lap";
  // Backed up to the trailer: the route wakes, and the tow eye couples.
  engine::SceneObject* truck = world.findTagged("Player");
  const glm::vec3 eye = at("CheckPoints/Coupling")->transform().position();
  truck->transform().setPose({eye.x, 0.6f, eye.z + 4.5f}, glm::quat(1, 0, 0, 0));
  truck->component<physics::RigidBody>()->setVelocity(glm::vec3(0.0f));
  for (int i = 0; i < 40 && text("Canvas/Coupling Line") != "Trailer coupled"; ++i) {
    truck->transform().setPosition(truck->transform().position() - glm::vec3(0, 0, 0.25f));
    step(2);
  }
  ASSERT_EQ(text("Canvas/Coupling Line"), "Trailer coupled");
  pointsAt("coupled", "CheckPoints/Gate 1");
  EXPECT_FALSE(shown("Trailer/Hitch Marker"));
  step(60);
  EXPECT_NE(text("Canvas/Clock"), "00 : 00 : 00") << "the clock runs from the coupling";
  auto* route = at("CheckPoints")->component<CheckpointManager>();
  for (int gate = 2; gate <= 5; ++gate) {
    route->NextCheckpoint();
    step(1);
    EXPECT_EQ(text("Canvas/Gate Line"), "Gate " + std::to_string(gate) + " / 5");
    EXPECT_EQ(text("Canvas/Gate Passed"), "Gate " + std::to_string(gate - 1) + " passed");
    pointsAt("gate " + std::to_string(gate), "CheckPoints/Gate " + std::to_string(gate));
  }
  route->NextCheckpoint();
  step(1);
  EXPECT_EQ(text("Canvas/Gate Line"), "All gates passed: into the green bay");
  EXPECT_TRUE(shown("Trailer Bay"));
  pointsAt("past the gates", "Trailer Bay");
}

TEST_F(LevelGuide, ALapLevelsClockStartsWithTheLapAndItsGatesAndLapsAreCounted) {
  for (const char* scene : {"serbest1", "drift"}) {
    SCOPED_TRACE(scene);
    load(scene);
    step(100);
    EXPECT_EQ(text("Canvas/Clock"), "00 : 00 : 00") << "the clock waits for Start lap";
    EXPECT_EQ(text("Canvas/Lap Line"), "Lap 1 / 3");
    click("Canvas/Start Lap");
    step(50);
    EXPECT_EQ(text("Canvas/Clock"), "00 : 00 : 98");
    EXPECT_EQ(text("Canvas/Start Lap"), "(hidden)") << "pressed once: a second press would skip a gate";
    auto* route = at("Lap Gates")->component<CheckpointManager>();
    const int gates = 4;
    for (int passed = 1; passed <= gates; ++passed) {
      EXPECT_EQ(text("Canvas/Gate Line"), "Gate " + std::to_string(passed) + " / 4");
      route->NextCheckpoint();
      step(1);
    }
    EXPECT_EQ(text("Canvas/Lap Line"), "Lap 2 / 3");
    EXPECT_EQ(text("Canvas/Gate Line"), "Gate 1 / 4");
    EXPECT_EQ(text("Canvas/Gate Passed"), "Lap 1 done");
    pointsAt("lap 2", "Lap Gates/Gate 1");
    step(200);
    EXPECT_EQ(text("Canvas/Gate Passed"), "(hidden)");
  }
}

// The free roam's missions: each button tells its mission and shows the way; the first takes the
// truck to its work site, 3.4 km off, and is done at the parking place the arrow points at, 1 km on.
TEST_F(LevelGuide, AFreeRoamMissionTellsWhatItIsAndShowsWhere) {
  load("serbest");
  EXPECT_TRUE(shown("Canvas/Missions/Mission"));
  click("Canvas/Missions/Mission");
  step(5);
  EXPECT_FALSE(shown("Canvas/Missions")) << "one mission at a time";
  EXPECT_NE(text("Mission One/Line").find("parking place"), std::string::npos);
  engine::SceneObject* truck = world.findTagged("Player");
  EXPECT_LT(glm::distance(truck->transform().position(), glm::vec3(1706.0f, 0.5f, 2983.6f)), 2.0f)
      << "at the work site";
  pointsAt("the first mission", "Mission One/Parking Place");
  EXPECT_EQ(text("Mission One/Distance"), "1010 m");
  step(60);
  EXPECT_LT(glm::distance(truck->transform().position(), glm::vec3(1706.0f, 0.5f, 2983.6f)), 2.0f)
      << "the site lies in the playable area: nothing puts the truck back";
  EXPECT_EQ(text("Canvas/Mission Done"), "(hidden)");
  const engine::Transform& place = at("Mission One/Parking Place")->transform();
  truck->transform().setPose(place.position() + glm::vec3(0, 0.6f, 0), place.rotation());
  step(5);
  EXPECT_EQ(text("Canvas/Mission Done"), "Mission complete: the truck is parked");

  load("serbest");
  click("Canvas/Missions/Mission 2");
  step(5);
  EXPECT_NE(text("Mission Two/Line").find("trailer"), std::string::npos);
  EXPECT_EQ(text("Mission Two/Coupling Line"), "Trailer not coupled");
  EXPECT_EQ(text("Mission Two/Gate Line"), "Gate 1 / 3");
  pointsAt("the second mission", "Trailer/Hitch Marker");
}

}  // namespace
