// The trailer level and the lift level as the game loads them from scenes/: played through their
// own controls and volumes.

#include <filesystem>
#include <memory>
#include <string>

#include "app/types/GameTypes.h"
#include "driving/CheckpointManager.h"
#include "driving/DrivingFixture.h"
#include "driving/InputSystem.h"
#include "driving/MovingPlatform.h"
#include "driving/SkidMarks.h"
#include "driving/Timer.h"
#include "driving/Trailer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneFile.h"
#include "platform/kit/CameraSwitcher.h"
#include "platform/kit/TrailerCoupling.h"
#include "platform/kit/VehicleDrive.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace driving_test {
namespace {

// Each test loads one scene file into the fixture's world, expects an empty log, and then plays
// the level by working canvas buttons and stepping frames of 0.02 s. load comes first in a test,
// because it builds the scene and fills `truck`, which the later steps read. Progress is awaited
// through runUntil, on a condition in the world and not on a fixed frame count. The log is checked
// again at the end, so a line logged along the way fails the test too.
std::filesystem::path scenesFolder() {
  // Three parent steps lead from tests/game/LevelFilesTest.cpp to the folder that holds both tests
  // and scenes, so moving this file to another depth breaks the path.
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "scenes";
}

class LevelFilesTest : public DrivingTest {
 protected:
  static engine::ComponentRegistry& registry() {
    // Made on the first call and never deleted, so one registry serves every test and outlives the
    // scene files that are handed it.
    static engine::ComponentRegistry* made = [] {
      auto* r = new engine::ComponentRegistry;
      registerGameTypes(*r);
      return r;
    }();
    return *made;
  }

  // Null until load has found the object tagged "Player"; the world owns it.
  engine::SceneObject* truck = nullptr;

  void load(const std::string& file) {
    world.install(std::make_unique<render::RenderSystem>());
    // The build list holds just this scene, under its file name, which is why loadSceneNow can
    // take the same string.
    world.scenes().setBuildList({engine::SceneEntry{
        file, {}, std::make_shared<engine::SceneFile>(registry(), scenesFolder(), file)}});
    ASSERT_TRUE(world.loadSceneNow(file)) << world.log().tail().back();
    frames(2, 0.02f);
    truck = world.findTagged("Player");
    ASSERT_NE(truck, nullptr);
  }
  ui::Button& button(const std::string& path) { return *world.find(path)->component<ui::Button>(); }
  // False both for a path that finds nothing and for an object that is not active.
  bool shown(const std::string& path) const {
    engine::SceneObject* object = world.find(path);
    return object && object->effectiveActive();
  }
  // Runs physics-length frames until `done` or `seconds` have passed; false on the time limit.
  template <class Done>
  bool runUntil(Done done, float seconds) {
    // A limit of 10 seconds gives about 500 steps; a condition that already holds costs none.
    for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
      if (done()) return true;
      world.step(0.02f);
    }
    // The last step is followed by no check in the loop, so its outcome is read here.
    return done();
  }
};

TEST_F(LevelFilesTest, TheTrailerLevelCouplesThenLeadsThroughItsGates) {
  load("trailer_level.json");
  // The message is built only when the check fails, so back() is not called on an empty log.
  EXPECT_EQ(world.log().count(), 0u) << world.log().tail().back();
  // Driving set-up: the spawned truck with skid marks on all six wheels, the wheel layout shown.
  EXPECT_EQ(truck->transform().find("Wheel 2R/Skid")->object().component<SkidMarks>()->sliding(), false);
  int skids = 0;
  for (engine::Transform* wheel : truck->transform().children()) {
    if (engine::Transform* skid = wheel->find("Skid"); skid && skid->object().component<SkidMarks>()) ++skids;
  }
  EXPECT_EQ(skids, 6);
  auto* input = world.findFirst<InputSystem>();
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->vehicle(), truck->component<kit::VehicleDrive>());
  EXPECT_TRUE(shown("Canvas/SteeringWheel"));
  EXPECT_FALSE(shown("Canvas/Arrows"));
  EXPECT_FALSE(shown("CheckPoints"));
  EXPECT_TRUE(shown("Cameras/Chase"));
  auto& cameras = *world.findFirst<kit::CameraSwitcher>();

  // Back up to the trailer.
  button("Canvas/Reverse").click();
  EXPECT_EQ(world.find("Canvas/Reverse")->component<ui::Image>()->picture, "reverse-on");
  // Gas stays held through both waits below, until the trailer has coupled.
  button("Canvas/Gas").press();
  ASSERT_TRUE(runUntil([&] { return shown("CheckPoints"); }, 10.0f)) << truck->transform().position().z;
  EXPECT_TRUE(shown("Cameras/Hitch View"));
  EXPECT_FALSE(shown("Cameras/Chase"));
  EXPECT_FALSE(cameras.canSwitch);
  auto& coupling = *world.find("CheckPoints/Coupling")->component<kit::TrailerCoupling>();
  ASSERT_TRUE(runUntil([&] { return coupling.coupled(); }, 10.0f)) << truck->transform().position().z;
  button("Canvas/Gas").release();
  EXPECT_EQ(world.find("HelpArrow"), nullptr);
  EXPECT_TRUE(world.find("Trailer")->component<Trailer>()->isActive);
  EXPECT_TRUE(shown("CheckPoints/Gate 1"));
  EXPECT_FALSE(shown("CheckPoints/Gate 2"));

  // Forward through the first gate, the trailer in tow.
  button("Canvas/Brake").press();
  // Fifty frames make one second of braking, to take off the backward speed before the second
  // click on Reverse turns the drive forward.
  frames(50, 0.02f);
  button("Canvas/Brake").release();
  button("Canvas/Reverse").click();
  button("Canvas/Gas").press();
  const float trailerStart = world.find("Trailer")->transform().position().z;
  ASSERT_TRUE(runUntil([&] { return shown("CheckPoints/Gate 2"); }, 20.0f))
      << truck->transform().position().z;
  EXPECT_FALSE(shown("CheckPoints/Gate 1"));
  EXPECT_TRUE(shown("Cameras/Chase")) << "out of the trailer-camera volume";
  EXPECT_TRUE(cameras.canSwitch);
  // The trailer itself must have come more than 20 units along z, which shows it was towed and not
  // left behind.
  EXPECT_GT(world.find("Trailer")->transform().position().z, trailerStart + 20.0f);
  EXPECT_NE(world.find("Canvas/Clock")->component<ui::Text>()->text, "00 : 00 : 00");
  EXPECT_EQ(world.log().count(), 0u) << world.log().tail().back();
}

TEST_F(LevelFilesTest, TheLiftCarriesTheTruckUpToTheDeck) {
  load("lift_level.json");
  EXPECT_EQ(world.log().count(), 0u) << world.log().tail().back();
  engine::SceneObject& lift = *world.find("Lift");
  // Onto the lift while it rests at the bottom.
  truck->transform().setPosition({0, 0.65f, 24});
  frames(25, 0.02f);
  EXPECT_NEAR(lift.transform().position().y, -0.2f, 1e-4f) << "resting";
  ASSERT_TRUE(runUntil([&] { return lift.transform().position().y > 5.7f; }, 12.0f));
  frames(25, 0.02f);
  // Set down at 0.65 with the lift at -0.2, the truck rises with it by about 5.9, to roughly 6.5.
  EXPECT_NEAR(truck->transform().position().y, 6.5f, 0.2f) << "rode up";
  button("Canvas/Gas").press();
  ASSERT_TRUE(runUntil([&] { return truck->transform().position().z > 36.0f; }, 10.0f));
  button("Canvas/Gas").release();
  // The brake is not released again, so it holds the truck on the deck while the lift goes down.
  button("Canvas/Brake").press();
  EXPECT_NEAR(truck->transform().position().y, 6.5f, 0.2f) << "on the upper deck";
  // The lift goes back down without it.
  ASSERT_TRUE(runUntil([&] { return lift.transform().position().y < 0.0f; }, 20.0f));
  EXPECT_NEAR(truck->transform().position().y, 6.5f, 0.2f);
  EXPECT_EQ(world.log().count(), 0u) << world.log().tail().back();
}

}  // namespace
}  // namespace driving_test
