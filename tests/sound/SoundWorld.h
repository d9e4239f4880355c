#pragma once
// A game world that is heard: the game's types and backends, the game's sound, and the mix of every
// frame kept for a test to look at. Scenes come from the example level or are built in code.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "Signal.h"
#include "app/sound/GameSound.h"
#include "app/types/GameTypes.h"
#include "platform/engine/BuildList.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"

class SoundWorld : public testing::Test {
 protected:
  static constexpr float frame = 1.0f / 60.0f;

  SoundWorld() {
    registerGameTypes(registry);
    installGameBackends(world, registry, false);
    sound = &app::installGameSound(world);
    mix.rate = sound->rate();
  }

  // The example level of docs/example, with its truck spawned.
  void loadExampleYard() {
    std::string error;
    const auto example = std::filesystem::path(TRUCK_SCENES_DIR).parent_path() / "docs" / "example";
    ASSERT_TRUE(engine::loadBuildList(world, registry, example / "build.json", error)) << error;
    ASSERT_TRUE(world.loadSceneNow("example yard"));
    step();
  }

  // A scene of the game's own build list.
  void loadGameScene(const std::string& name) {
    std::string error;
    ASSERT_TRUE(
        engine::loadBuildList(world, registry, std::filesystem::path(TRUCK_SCENES_DIR) / "build.json", error))
        << error;
    ASSERT_TRUE(world.loadSceneNow(name));
    step();
  }

  // Runs frames for `seconds`, keeping their sound; `each` runs before every frame.
  void play(double seconds, const std::function<void()>& each = {}) {
    for (double t = 0.0; t < seconds; t += frame) {
      if (each) each();
      step();
    }
  }
  void step() {
    world.step(frame);
    const auto& last = sound->lastFrame();
    mix.stereo.insert(mix.stereo.end(), last.begin(), last.end());
  }

  engine::ComponentRegistry registry;
  engine::World world;
  app::GameSound* sound = nullptr;
  listening::Mix mix;
};
