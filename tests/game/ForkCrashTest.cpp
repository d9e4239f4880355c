// A truck driven hard into a wall comes away again: its fork's tines must not wedge into the foot of
// the wall and pin the truck down.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "app/types/GameTypes.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/World.h"
#include "platform/kit/VehicleDrive.h"

namespace {

// The stored truck on flat ground, a wall of crates across the road 22 m ahead.
std::string wallScene() {
  std::string crates;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 8; ++col) {
      crates += R"(,{"name": "Crate", "position": [)" + std::to_string(-4.2 + col * 1.2) + ", " +
                std::to_string(0.5 + row * 1.0) +
                R"(, 22], "components": [{"type": "BoxCollider", "fields": {"size": [1.15, 0.98, 1.0]}}]})";
    }
  }
  return R"({"include": ["templates/trucks.json"], "objects": [
    {"name": "Ground", "tag": "Road", "components": [{"type": "PlaneCollider"}]},
    {"name": "Truck", "tag": "Player", "position": [0, 0.55, 0], "components": [{"type": "VehicleSpawner",
      "fields": {"vehicles": [{"template": "Truck0"}, {"template": "Truck1"}, {"template": "Truck2"}]}}]})" +
         crates + "]}";
}

TEST(ForkCrash, EveryTruckBacksAwayFromAWallItHitAtFullSpeed) {
  engine::ComponentRegistry registry;
  registerGameTypes(registry);
  for (int truckNumber = 0; truckNumber < 3; ++truckNumber) {
    SCOPED_TRACE("truck " + std::to_string(truckNumber));
    engine::World world;
    installGameBackends(world, registry, false);
    world.prefs().setInt("TruckID", truckNumber);
    std::string error;
    engine::SceneBuilder build =
        engine::prepareScene(registry, wallScene(), "scenes/wall.json",
                             engine::folderReader(std::filesystem::path(TRUCK_SCENES_DIR)), error);
    ASSERT_TRUE(build) << error;
    world.scenes().setBuildList({engine::SceneEntry{"Wall", {}, std::make_shared<engine::CodeScene>(build)}});
    ASSERT_TRUE(world.loadSceneNow(0));
    engine::SceneObject& truck = *world.find("Truck");
    auto& drive = *truck.component<kit::VehicleDrive>();
    // Drives with the throttle held for a while; the furthest the truck got.
    auto run = [&](float throttle, float seconds) {
      float furthest = truck.transform().position().z;
      for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
        drive.drive(throttle, 0.0f, false);
        world.step(0.02f);
        furthest = std::max(furthest, truck.transform().position().z);
      }
      return furthest;
    };
    const float reached = run(1.0f, 6.0f);
    EXPECT_GT(reached, 12.0f) << "it reached the wall";
    run(-1.0f, 6.0f);
    EXPECT_LT(truck.transform().position().z, reached - 6.0f) << "it backed away from the wall";
  }
}

}  // namespace
