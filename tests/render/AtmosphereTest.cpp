// The scene's sky belongs to the scene: a scene load clears it.

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/render/RenderSystem.h"
#include "support/Journal.h"

namespace {

// Sets a sky in one scene and checks that it is gone while the next scene is being built, not just
// once the load is over.
TEST(Atmosphere, SkyMaterialLastsUntilTheSceneIsUnloaded) {
  engine::World world;
  EXPECT_THROW(world.of<render::RenderSystem>(), std::logic_error);
  auto& rendering = world.install(std::make_unique<render::RenderSystem>());
  auto sunset = std::make_shared<render::Material>("gunbatimi");
  // Starts as the sunset, so if the menu's builder never ran, the null check below would fail.
  std::shared_ptr<render::Material> skyWhenTheNextSceneWasBuilt = sunset;
  testing_support::setScenes(
      world, {{"level", [&](engine::World&) {}}, {"menu", [&](engine::World& w) {
                                                    // Runs during the load of "menu" and keeps the sky
                                                    // its builder finds.
                                                    skyWhenTheNextSceneWasBuilt =
                                                        w.of<render::RenderSystem>().settings().skyMaterial();
                                                  }}});

  world.loadSceneNow("level");
  world.of<render::RenderSystem>().settings().setSkyMaterial(sunset);
  // A frame within the same scene must not clear the sky.
  world.step(0.02f);
  EXPECT_EQ(rendering.settings().skyMaterial(), sunset);

  world.loadSceneNow("menu");
  EXPECT_EQ(skyWhenTheNextSceneWasBuilt, nullptr) << "the next scene starts without the old sky";
  EXPECT_EQ(rendering.settings().skyMaterial(), nullptr);
}

}  // namespace
