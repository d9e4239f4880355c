#pragma once
// The fixture of tests that play the game's own scenes: a fresh world with the game's component
// types and backends and the build list of scenes/, ready for a scene to be loaded.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/types/GameTypes.h"
#include "platform/engine/BuildList.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/kit/CameraSwitcher.h"
#include "platform/render/Camera.h"

class GameSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerGameTypes(registry);
    installGameBackends(world, registry);
    std::string error;
    ASSERT_TRUE(
        engine::loadBuildList(world, registry, std::filesystem::path(TRUCK_SCENES_DIR) / "build.json", error))
        << error;
  }
  // The camera the level shows now, of its camera switcher's.
  render::Camera& shownCamera() {
    auto* switcher = world.findFirst<kit::CameraSwitcher>();
    for (const auto& camera : switcher->cameras)
      if (camera && camera->effectiveActive()) return *camera->component<render::Camera>();
    ADD_FAILURE() << "no camera shows";
    return *switcher->cameras.front()->component<render::Camera>();
  }

  engine::ComponentRegistry registry;
  engine::World world;
};
