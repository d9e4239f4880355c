// The game's own scenes: the build list reads, and every scene in it is a good file for the game's
// registry, and loads and runs a few frames without an error.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/types/GameTypes.h"
#include "camera/MenuCamera.h"
#include "camera/MirrorReflection.h"
#include "camera/Rotate90Degrees.h"
#include "driving/HelpedFork.h"
#include "driving/SkidMarks.h"
#include "driving/Trailer.h"
#include "driving/UpgradeLoader.h"
#include "game/GameSceneTest.h"
#include "platform/engine/BuildList.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/kit/VehicleDrive.h"
#include "platform/kit/VehicleSpawner.h"
#include "platform/physics/Wheel.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/PointerEvent.h"

namespace {

const std::filesystem::path scenesFolder = std::filesystem::path(TRUCK_SCENES_DIR);

// The renderers of an object and of everything under it.
void collectRenderers(const engine::Transform& at, std::vector<render::Renderer*>& found) {
  for (render::Renderer* drawn : at.object().components<render::Renderer>()) found.push_back(drawn);
  for (const engine::Transform* child : at.children()) collectRenderers(*child, found);
}

TEST(GameScenes, EverySceneOfTheBuildListLoadsAndRuns) {
  engine::ComponentRegistry registry;
  registerGameTypes(registry);
  engine::World world;
  installGameBackends(world, registry);
  std::string error;
  ASSERT_TRUE(engine::loadBuildList(world, registry, scenesFolder / "build.json", error)) << error;
  for (int index = 0; index < world.scenes().sceneCount(); ++index) {
    const std::string& name = world.scenes().buildList()[static_cast<std::size_t>(index)].name;
    std::size_t mark = world.log().count();
    ASSERT_TRUE(world.loadSceneNow(index)) << name << ": " << world.log().tail().back();
    for (int frame = 0; frame < 10; ++frame) world.step(0.02f);
    for (const std::string& line : world.log().since(mark)) {
      EXPECT_EQ(line.rfind("error:", 0), std::string::npos) << name << ": " << line;
    }
  }
}

// The game's build list in a headless world, one scene at a time.
class GameScene : public GameSceneTest {
 protected:
  void load(const std::string& name, int frames) {
    ASSERT_TRUE(world.loadSceneNow(name)) << name << ": " << world.log().tail().back();
    for (int frame = 0; frame < frames; ++frame) world.step(0.02f);
  }
  // Every scene's name, in build order.
  std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const auto& entry : world.scenes().buildList()) names.push_back(entry.name);
    return names;
  }
};

// Whichever way a level gets its truck (the shared template or a truck of its own), every wheel
// leaves skid marks with a road effect, the truck drives with the bought upgrades, and it starts on
// a surface tagged "Road", where that effect shows.
TEST_F(GameScene, EveryDrivingTruckMarksTheRoadAndLoadsItsUpgrades) {
  int drivingScenes = 0;
  for (const std::string& name : sceneNames()) {
    load(name, 40);
    engine::SceneObject* truck = world.findTagged("Player");
    if (!truck || !truck->component<kit::VehicleDrive>()) continue;
    if (auto* spawner = truck->component<kit::VehicleSpawner>(); spawner && spawner->display) continue;
    ++drivingScenes;
    EXPECT_NE(truck->component<UpgradeLoader>(), nullptr) << name;
    int wheels = 0;
    for (engine::Transform* child : truck->transform().children()) {
      auto* wheel = child->object().component<physics::Wheel>();
      if (!wheel) continue;
      ++wheels;
      const std::string where = name + ": " + child->object().name();
      engine::Transform* skid = child->find("Skid");
      SkidMarks* marks = skid ? skid->object().component<SkidMarks>() : nullptr;
      ASSERT_NE(marks, nullptr) << where;
      EXPECT_EQ(marks->CorrespondingCollider.get(), wheel) << where;
      EXPECT_TRUE(marks->skidMarkPrefab) << where;
      EXPECT_TRUE(marks->roadFX) << where;
      physics::GroundContact hit;
      ASSERT_TRUE(wheel->groundHit(hit)) << where;
      ASSERT_TRUE(hit.collider) << where;
      EXPECT_EQ(hit.collider->object().tag(), "Road")
          << where << " stands on " << hit.collider->object().name();
    }
    EXPECT_EQ(wheels, 6) << name;
  }
  EXPECT_EQ(drivingScenes, 10);
}

// A mirror the player looks at from the start: the first frames draw it on the screen with the
// reflection it rendered for that view.
TEST_F(GameScene, MirrorsShowTheirReflectionToThePlayer) {
  for (const std::string name : {"serbest", "Garage"}) {
    load(name, 10);
    auto* mirror = world.findFirst<MirrorReflection>();
    ASSERT_NE(mirror, nullptr) << name;
    auto* glass = mirror->component<render::Renderer>();
    ASSERT_NE(glass, nullptr) << name;
    ASSERT_NE(mirror->reflectionTexture(), nullptr) << name;
    bool seen = false;
    for (const render::DrawList& draw : world.of<render::RenderSystem>().frameDraws()) {
      if (draw.target) continue;
      for (const render::DrawItem& item : draw.items) {
        if (item.renderer.get() != glass) continue;
        seen = true;
        ASSERT_NE(item.renderer->material(), nullptr) << name;
        EXPECT_EQ(item.renderer->material()->texture(MirrorReflection::reflectionTextureProperty),
                  mirror->reflectionTexture())
            << name;
      }
    }
    EXPECT_TRUE(seen) << name << ": the mirror is not in the player's view";
  }
}

// The main menu shows a truck on display that its camera orbits; the camera is a menu camera.
TEST_F(GameScene, TheMainMenuCameraOrbitsATruckOnDisplay) {
  load("Main Menu", 30);
  auto* menuCamera = world.findFirst<MenuCamera>();
  ASSERT_NE(menuCamera, nullptr);
  EXPECT_TRUE(menuCamera->object().effectiveActive());
  engine::SceneObject* truck = world.find("Display Truck");
  ASSERT_NE(truck, nullptr);
  const glm::vec3 toTruck = truck->transform().position() - menuCamera->transform().position();
  EXPECT_GT(glm::dot(glm::normalize(toTruck), menuCamera->transform().forward()), 0.9f);
}

// Map One's swipe camera: the camera button's third press shows it; E or a swipe on it turns the
// truck a quarter turn.
TEST_F(GameScene, MapOnesSwipeCameraTurnsTheTruckByQuarters) {
  load("Map One", 5);
  engine::SceneObject* cameraButton = world.find("Canvas/CameraButton");
  ASSERT_NE(cameraButton, nullptr);
  for (int press = 0; press < 2; ++press) cameraButton->component<ui::Button>()->click();
  world.step(0.02f);
  auto* swipe = world.findFirst<Rotate90Degrees>();
  ASSERT_NE(swipe, nullptr);
  ASSERT_TRUE(swipe->object().effectiveActive());
  engine::SceneObject* truck = world.findTagged("Player");
  ASSERT_NE(truck, nullptr);
  const float before = truck->transform().angles().y;
  auto& input = world.of<input::Input>();
  input.setKey("e", true);
  world.step(0.02f);
  input.setKey("e", false);
  for (int frame = 0; frame < 100; ++frame) world.step(0.02f);
  EXPECT_FALSE(swipe->turning());
  float turned = std::fmod(truck->transform().angles().y - before + 720.0f, 360.0f);
  EXPECT_NEAR(turned, 270.0f, 2.0f);
  // A swipe to the left on the camera's drag area asks for a quarter turn the other way.
  auto* area = swipe->component<ui::DragArea>();
  ASSERT_NE(area, nullptr);
  ASSERT_TRUE(area->beginDrag(ui::PointerEvent{{640.0f, 600.0f}, {-40.0f, 0.0f}, 1}));
  EXPECT_EQ(swipe->pendingTurn(), -90.0f);
}

// The lift level marks where the fork picks the crate up and where it sets it down on the deck.
TEST_F(GameScene, TheLiftLevelShowsTheForkPlacements) {
  load("Lift Level", 1);
  auto* aid = world.findFirst<HelpedFork>();
  ASSERT_NE(aid, nullptr);
  ASSERT_TRUE(aid->startPos && aid->endPos);
  EXPECT_LT(aid->startPos->position().y, 0.5f);
  EXPECT_GT(aid->endPos->position().y, 6.0f);
}

// Every trailer's tyres roll on their treads: each drawn cylinder of a visible wheel lies along its
// physical wheel's axle, frame after frame as the trailer rolls (not a quarter turn off, standing on
// its side).
TEST_F(GameScene, TrailerTyresLieAlongTheirWheelsAxles) {
  int trailers = 0;
  for (const std::string& name : sceneNames()) {
    load(name, 5);
    for (Trailer* trailer : world.findAll<Trailer>()) {
      ++trailers;
      if (auto* body = trailer->component<physics::RigidBody>()) body->setVelocity({0, 0, 2});
      for (int frame = 0; frame < 30; ++frame) {
        world.step(0.02f);
        for (std::size_t i = 0; i < trailer->Wheel_Colliders.size(); ++i) {
          physics::Wheel* wheel = trailer->Wheel_Colliders[i].get();
          engine::Transform* model =
              i < trailer->Wheel_Transforms.size() ? trailer->Wheel_Transforms[i].get() : nullptr;
          ASSERT_TRUE(wheel && model) << name << ": wheel " << i;
          glm::vec3 position;
          glm::quat rotation;
          wheel->pose(position, rotation);
          const glm::vec3 axle = rotation * glm::vec3(1, 0, 0);
          int cylinders = 0;
          std::vector<render::Renderer*> drawnParts;
          collectRenderers(*model, drawnParts);
          for (render::Renderer* drawn : drawnParts) {
            if (drawn->shape != render::MeshShape::cylinder) continue;
            ++cylinders;
            const glm::vec3 across = drawn->transform().rotation() * glm::vec3(0, 1, 0);
            EXPECT_NEAR(std::abs(glm::dot(across, axle)), 1.0f, 1e-3f)
                << name << ": " << drawn->object().name() << " of wheel " << i << " at frame " << frame;
          }
          EXPECT_GT(cylinders, 0) << name << ": wheel " << i;
        }
      }
    }
  }
  EXPECT_GT(trailers, 0);
}

}  // namespace
