// Every driving level as the game loads it: the drawn world and the physical one agree. The ground
// the truck drives on goes on for ever, so the level draws it as far as its cameras see from anywhere
// the truck may go, and a truck that leaves the level's playable area, or falls through its ground,
// is put back with a line on the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/types/GameTypes.h"
#include "game/GameSceneTest.h"
#include "platform/engine/BuildList.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/kit/PlayArea.h"
#include "platform/kit/VehicleDrive.h"
#include "platform/kit/VehicleSpawner.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Text.h"

namespace {

// Loads the build list's scenes one after another in a live world and runs a check on those where
// the player drives a truck. The fixture does the walking: it loads a scene, steps it, filters it
// and hands the scene name and truck to a callback, then returns how many levels qualified. One
// test moves the truck out of the play area in five ways and expects it back near its start. The
// other compares the extent of the drawn ground with the farthest camera range around the area's
// corners. Both compare the returned count with a fixed number, so a filter that matched nothing
// could not pass unnoticed.
const std::filesystem::path scenesFolder = std::filesystem::path(TRUCK_SCENES_DIR);

class DrivingLevels : public GameSceneTest {
 protected:
  // Loads each scene of the build list in turn and gives the ones the player drives a truck in.
  template <class Check>
  int forEachDrivingLevel(const Check& check) {
    int levels = 0;
    for (const auto& entry : world.scenes().buildList()) {
      // A scene that fails to load is reported with the last log line and left out of the count,
      // and the walk goes on to the remaining scenes.
      if (!world.loadSceneNow(entry.name)) {
        ADD_FAILURE() << entry.name << ": " << world.log().tail().back();
        continue;
      }
      // 40 steps of 0.02 s give the scene 0.8 s of play before the truck is looked up, so the
      // position a check reads as the start is the one after that time.
      step(40);
      engine::SceneObject* truck = world.findTagged("Player");
      if (!truck || !truck->component<kit::VehicleDrive>()) continue;
      if (auto* spawner = truck->component<kit::VehicleSpawner>(); spawner && spawner->display) continue;
      // Counted before the check runs: a fatal assertion inside the callback returns from the
      // callback alone, so the level still counts and the next ones are still visited.
      ++levels;
      check(entry.name, *truck);
    }
    return levels;
  }
  void step(int frames) {
    for (int i = 0; i < frames; ++i) {
      // Real time is moved by hand in step with the 0.02 s frame, before the world steps, so code
      // that reads it sees the same pace as game time.
      world.time().realTime += 0.02;
      world.step(0.02f);
    }
  }
};

TEST_F(DrivingLevels, ATruckThatLeavesTheLevelOrFallsThroughItsGroundIsPutBack) {
  const int levels = forEachDrivingLevel([&](const std::string& name, engine::SceneObject& truck) {
    auto* area = world.findFirst<kit::PlayArea>();
    ASSERT_NE(area, nullptr) << name << " states no playable area";
    const glm::vec3 start = truck.transform().position();
    ASSERT_TRUE(area->contains(start, area->margin)) << name << ": the truck starts outside its area";
    ASSERT_TRUE(area->label) << name;
    const engine::Transform& box = area->transform();
    const glm::vec3 half = area->size * 0.5f;
    struct Exit {
      const char* how;
      glm::vec3 to;
    };
    // Five units below the box's underside but at the start's x and z, so height alone puts the
    // truck outside.
    const glm::vec3 under{start.x, box.position().y - half.y - 5.0f, start.z};
    // Each sideways exit is 20 units past a face in the box's own space, so a turned box is still
    // left through that face: with size.x of 100 the local x is 70. The multiplication drops the
    // resulting height and the start's height replaces it.
    const Exit exits[] = {
        {"beyond its right side",
         box.toWorld({half.x + 20.0f, 0, 0}) * glm::vec3(1, 0, 1) + glm::vec3(0, start.y, 0)},
        {"beyond its left side",
         box.toWorld({-half.x - 20.0f, 0, 0}) * glm::vec3(1, 0, 1) + glm::vec3(0, start.y, 0)},
        {"beyond its far side",
         box.toWorld({0, 0, half.z + 20.0f}) * glm::vec3(1, 0, 1) + glm::vec3(0, start.y, 0)},
        {"beyond its near side",
         box.toWorld({0, 0, -half.z - 20.0f}) * glm::vec3(1, 0, 1) + glm::vec3(0, start.y, 0)},
        {"through the ground", under},
    };
    for (const Exit& exit : exits) {
      // Hidden before each exit, so a line still showing from the previous one cannot satisfy the
      // check below.
      area->label->object().setActive(false);
      truck.transform().setPosition(exit.to);
      step(2);
      const glm::vec3 now = truck.transform().position();
      EXPECT_TRUE(area->contains(now, area->margin)) << name << ": a truck " << exit.how << " stays out";
      EXPECT_LT(glm::distance(now, start), 1.0f) << name << ": " << exit.how;
      EXPECT_TRUE(area->label->object().effectiveActive()) << name << ": no line after " << exit.how;
      EXPECT_FALSE(area->label->text.empty()) << name;
      step(10);
    }
  });
  EXPECT_EQ(levels, 10);
}

TEST_F(DrivingLevels, TheGroundIsDrawnAsFarAsTheCamerasSeeFromAnywhereInTheArea) {
  const int levels = forEachDrivingLevel([&](const std::string& name, engine::SceneObject&) {
    auto* area = world.findFirst<kit::PlayArea>();
    ASSERT_NE(area, nullptr) << name;
    float sight = 0.0f;
    // The farthest range of the cameras without a render target; those drawing into a texture
    // don't count.
    for (const auto& object : world.objects())
      for (const render::Camera* camera : object->components<render::Camera>())
        if (!camera->renderTarget) sight = std::max(sight, camera->farDistance);
    ASSERT_GT(sight, 0.0f) << name;
    // The drawn part of the endless ground: the renderers on the objects that carry it.
    glm::vec2 drawnMin{0.0f}, drawnMax{0.0f};
    // The first renderer sets the bounds outright. Merging it with the initial zeros would stretch
    // them to the world origin. In these vec2 values y holds world z.
    bool found = false;
    for (physics::PlaneCollider* plane : world.findAll<physics::PlaneCollider>()) {
      for (const render::Renderer* drawn : plane->object().components<render::Renderer>()) {
        const glm::vec3 centre = drawn->transform().position();
        const glm::vec3 half = drawn->size * drawn->transform().worldScale() * 0.5f;
        drawnMin = found ? glm::min(drawnMin, glm::vec2(centre.x - half.x, centre.z - half.z))
                         : glm::vec2(centre.x - half.x, centre.z - half.z);
        drawnMax = found ? glm::max(drawnMax, glm::vec2(centre.x + half.x, centre.z + half.z))
                         : glm::vec2(centre.x + half.x, centre.z + half.z);
        found = true;
      }
    }
    ASSERT_TRUE(found) << name << ": its ground is not drawn";
    const glm::vec3 half = area->size * 0.5f;
    // The corners are the area's extremes, so ground reaching far enough around all four does so
    // for points between them: a corner at x 200 with a sight of 300 needs ground to x 500.
    for (float sx : {-1.0f, 1.0f}) {
      for (float sz : {-1.0f, 1.0f}) {
        const glm::vec3 corner = area->transform().toWorld({sx * half.x, 0, sz * half.z});
        EXPECT_LE(drawnMin.x, corner.x - sight) << name;
        EXPECT_LE(drawnMin.y, corner.z - sight) << name;
        EXPECT_GE(drawnMax.x, corner.x + sight) << name;
        EXPECT_GE(drawnMax.y, corner.z + sight) << name;
      }
    }
  });
  EXPECT_EQ(levels, 10);
}

}  // namespace
