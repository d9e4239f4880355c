#pragma once
// A world whose build list holds small scenes made in code: the menu at 0, the selection at 1, and
// the scenes the panels load by name. A test may give a scene its own builder.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"

namespace menu_test {

class MenuFixture : public ::testing::Test {
 protected:
  static constexpr float frame = 1.0f / 60;

  MenuFixture() { useScenes({}); }

  // The build list: the default names, each built by `builders[name]` when given (empty otherwise).
  void useScenes(std::map<std::string, engine::SceneBuilder> builders) {
    const char* names[] = {"Main Menu", "Selection",     "Garage",  "drift",
                           "serbest1",  "Level Selects", "Map One", "Map Two"};
    std::vector<engine::SceneEntry> entries;
    for (const char* name : names) {
      engine::SceneBuilder builder = builders.count(name) ? builders[name] : [](engine::World&) {};
      entries.push_back({name, {}, std::make_shared<engine::CodeScene>(builder)});
    }
    world.scenes().setBuildList(std::move(entries));
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) world.step(frame);
  }
  std::string activeScene() { return world.scenes().activeSceneName(); }

  engine::World world;
};

}  // namespace menu_test
