// The game's own scenes: the build list reads, and every scene in it is a good file for the game's
// registry, and loads and runs a few frames without an error.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/types/GameTypes.h"
#include "platform/engine/BuildList.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"

namespace {

const std::filesystem::path scenesFolder = std::filesystem::path(TRUCK_SCENES_DIR);

TEST(GameScenes, EverySceneOfTheBuildListLoadsAndRuns) {
  engine::ComponentRegistry registry;
  registerGameTypes(registry);
  engine::World world;
  world.install(std::make_unique<engine::Input>());
  engine::PhysicsWorld::of(world);
  world.install(std::make_unique<engine::RenderSystem>());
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

}  // namespace
