// Upgrades applied at level start, by truck and by level, and the R key's restart.

#include <map>
#include <string>

#include "core/Vocabulary.h"
#include "driving/DrivingFixture.h"
#include "driving/Reset.h"
#include "driving/UpgradeLoader.h"
#include "platform/kit/VehicleDrive.h"
#include "support/Journal.h"

namespace driving_test {
namespace {

// The truck's own set-up, before upgrades.
constexpr float sceneEngine = 1111.0f;
// None of these three values occurs in the upgrade tables used below, so a check can tell an
// applied entry from a truck left alone.
constexpr float sceneSpeed = 11.0f;
constexpr float sceneBrake = 2222.0f;

// Builds a level named `scene` holding a truck with the loader, runs its first frame and gives the
// truck's controller.
kit::VehicleDrive& levelTruck(engine::World& world, const std::string& scene,
                              std::vector<float> engine = {1000, 2000, 3000},
                              std::vector<float> speed = {10, 20, 30},
                              std::vector<float> brake = {100, 200}) {
  testing_support::setScenes(world, {{scene, [=](engine::World& w) {
                                        engine::SceneObject& truck = w.createObject("Truck");
                                        truck.setActive(false);
                                        auto& drive = truck.add<kit::VehicleDrive>();
                                        drive.enginePower = sceneEngine;
                                        drive.topSpeed = sceneSpeed;
                                        drive.brakePower = sceneBrake;
                                        auto& loader = truck.add<UpgradeLoader>();
                                        loader.enginePower = engine;
                                        loader.maxSpeed = speed;
                                        loader.brakeUpgrade = brake;
                                        truck.setActive(true);
                                      }}});
  world.loadSceneNow(scene);
  world.step(0.02f);
  return *world.findFirst<kit::VehicleDrive>();
}

TEST(UpgradeLoader, PicksEachValueByTheSelectedTrucksStoredLevel) {
  struct Case {
    const char* name;
    std::map<std::string, int> stored;
    float engine, speed, brake;
  };
  const Case cases[] = {
      {"nothing stored: entry 0", {}, 1000, 10, 100},
      {"truck 0's levels", {{"Engine0", 2}, {"Speed0", 1}, {"Brake0", 1}}, 3000, 20, 200},
      {"truck 1's levels do not touch truck 0",
       {{"Engine1", 2}, {"Speed1", 2}, {"Brake1", 1}},
       1000,
       10,
       100},
      {"truck 1 selected", {{"TruckID", 1}, {"Engine1", 1}, {"Speed1", 2}, {"Engine0", 2}}, 2000, 30, 100},
      {"past the table: its last entry", {{"Engine0", 3}, {"Speed0", 99}, {"Brake0", 2}}, 3000, 30, 200},
      {"below 0: the first entry", {{"Engine0", -1}, {"Speed0", -7}}, 1000, 10, 100},
      {"truck 12 (two digits)", {{"TruckID", 12}, {"Engine12", 1}, {"Engine1", 2}}, 2000, 10, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World world;
    for (const auto& [key, value] : c.stored) world.prefs().setInt(key, value);
    kit::VehicleDrive& drive = levelTruck(world, "Level 3");
    EXPECT_EQ(drive.enginePower, c.engine);
    EXPECT_EQ(drive.topSpeed, c.speed);
    EXPECT_EQ(drive.brakePower, c.brake);
    EXPECT_EQ(world.log().count(), 0u);
  }
}

TEST(UpgradeLoader, LeavesTheTruckAsSetUpInGaragesAndMenus) {
  struct Case {
    const char* scene;
    bool applied;
  };
  const Case cases[] = {{"Garage", false}, {"My Garage 2", false}, {"MainMenu", false}, {"Menu", false},
                        {"garage", true},  {"menu", true},         {"Level 1", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    engine::World world;
    world.prefs().setInt(compositeKey(Keys::engine, 0), 1);
    kit::VehicleDrive& drive = levelTruck(world, c.scene);
    EXPECT_EQ(drive.enginePower, c.applied ? 2000.0f : sceneEngine);
    EXPECT_EQ(drive.topSpeed, c.applied ? 10.0f : sceneSpeed);
  }
}

TEST(UpgradeLoader, AnEmptyTableKeepsThatValue) {
  engine::World world;
  world.prefs().setInt(compositeKey(Keys::brake, 0), 1);
  kit::VehicleDrive& drive = levelTruck(world, "Level", {}, {25}, {});
  EXPECT_EQ(drive.enginePower, sceneEngine);
  EXPECT_EQ(drive.topSpeed, 25.0f);
  EXPECT_EQ(drive.brakePower, sceneBrake);
}

TEST_F(DrivingTest, PressingRRestartsTheLevelOnceWhileHeld) {
  int builds = 0;
  testing_support::setScenes(world, {{"menu", [](engine::World&) {}}, {"level", [&builds](engine::World& w) {
                                                                         ++builds;
                                                                         w.createObject("Level").add<Reset>();
                                                                         w.createObject("Crate");
                                                                       }}});
  world.loadSceneNow("level");
  frames(3);
  world.destroy(*world.find("Crate"));
  frames(1);
  ASSERT_EQ(world.find("Crate"), nullptr);

  input.setKey("R", true);
  frames(1);
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(world.scenes().activeSceneIndex(), 1);
  EXPECT_NE(world.find("Crate"), nullptr) << "from its initial state";
  frames(30);  // held
  EXPECT_EQ(builds, 2);
  input.setKey("r", false);
  frames(1);
  input.setKey("r", true);
  frames(1);
  EXPECT_EQ(builds, 3);
  input.setKey("x", true);
  frames(2);
  EXPECT_EQ(builds, 3);
}

TEST(Reset, AWorldWithoutInputSaysWhatIsMissing) {
  engine::World world;
  world.createObject("Level").add<Reset>();
  world.step(0.02f);
  ASSERT_EQ(world.log().count(), 1u);
  EXPECT_EQ(world.log().tail().back(), "error: onFrame on 'Level' failed: no Input installed in this world");
}

}  // namespace
}  // namespace driving_test
