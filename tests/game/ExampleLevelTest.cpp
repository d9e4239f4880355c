// The example level of docs/scenes.md (docs/example): its build list reads with the game's registry,
// the level loads by its alias, holding its gas button drives the spawned truck into the goal, which
// shows the success panel, and its Replay button starts the level again, with no error on the way.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/types/GameTypes.h"
#include "platform/engine/BuildList.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"

namespace {

TEST(ExampleLevel, LoadsAndItsTruckDrivesIntoTheGoal) {
  engine::ComponentRegistry registry;
  registerGameTypes(registry);
  engine::World world;
  installGameBackends(world, registry);
  std::string error;
  const auto example = std::filesystem::path(TRUCK_SCENES_DIR).parent_path() / "docs" / "example";
  ASSERT_TRUE(engine::loadBuildList(world, registry, example / "build.json", error)) << error;
  ASSERT_TRUE(world.loadSceneNow("example yard")) << world.log().tail().back();
  world.step(1.0f / 60.0f);
  engine::SceneObject* truck = world.findTagged("Player");
  engine::SceneObject* canvas = world.find("Canvas");
  ASSERT_TRUE(truck && canvas);
  engine::Transform* success = canvas->transform().find("Success");  // inactive, so not found by the world
  engine::Transform* gas = canvas->transform().find("Gas");
  ASSERT_TRUE(success && gas);
  ASSERT_FALSE(success->object().ownActive());

  ASSERT_TRUE(gas->object().component<ui::Button>()->press());
  for (int frame = 0; frame < 20 * 60 && !success->object().ownActive(); ++frame) world.step(1.0f / 60.0f);
  EXPECT_TRUE(success->object().ownActive()) << "the truck stands at z = " << truck->transform().position().z;
  EXPECT_GT(truck->transform().position().z, 35.0f) << "its nose (2.5 m ahead) past the goal's near edge";

  // The success panel's Replay calls win on the truck the spawner made: the level starts again.
  engine::Transform* replay = success->find("Replay");
  ASSERT_TRUE(replay);
  ASSERT_TRUE(replay->object().component<ui::Button>()->click());
  world.step(1.0f / 60.0f);
  truck = world.findTagged("Player");
  ASSERT_TRUE(truck);
  EXPECT_LT(truck->transform().position().z, 1.0f) << "back at the start";
  for (const std::string& line : world.log().since(0))
    EXPECT_EQ(line.rfind("error:", 0), std::string::npos) << line;
}

}  // namespace
