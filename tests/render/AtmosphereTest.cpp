// The scene's sky belongs to the scene: a scene load clears it.

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/render/RenderSystem.h"
#include "support/Journal.h"

namespace {

TEST(Atmosphere, SkyMaterialLastsUntilTheSceneIsUnloaded) {
  engine::World world;
  EXPECT_THROW(world.of<engine::RenderSystem>(), std::logic_error);
  auto& rendering = world.install(std::make_unique<engine::RenderSystem>());
  auto sunset = std::make_shared<engine::Material>("gunbatimi");
  std::shared_ptr<engine::Material> skyWhenTheNextSceneWasBuilt = sunset;
  testing_support::setScenes(
      world, {{"level", [&](engine::World&) {}}, {"menu", [&](engine::World& w) {
                                                    skyWhenTheNextSceneWasBuilt =
                                                        w.of<engine::RenderSystem>().settings().skyMaterial();
                                                  }}});

  world.loadSceneNow("level");
  world.of<engine::RenderSystem>().settings().setSkyMaterial(sunset);
  world.step(0.02f);
  EXPECT_EQ(rendering.settings().skyMaterial(), sunset);

  world.loadSceneNow("menu");
  EXPECT_EQ(skyWhenTheNextSceneWasBuilt, nullptr) << "the next scene starts without the old sky";
  EXPECT_EQ(rendering.settings().skyMaterial(), nullptr);
}

}  // namespace
