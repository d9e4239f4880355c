#pragma once
// Helpers of the scene-file tests: a world with the test registry, scenes from fixture files or text.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/SceneRuntime.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "scenes/SceneTestTypes.h"

namespace scene_test {

inline std::filesystem::path fixtures() {
  return std::filesystem::path(__FILE__).parent_path() / "fixtures";
}

// A scene given as text, named like a file of the fixtures folder (its includes come from there).
class TextScene final : public engine::SceneSource {
 public:
  TextScene(const engine::ComponentRegistry& registry, std::string text,
            std::string name = "scenes/test.json")
      : registry_(registry), text_(std::move(text)), name_(std::move(name)) {}
  engine::SceneBuilder prepare(std::string& error) const override {
    return engine::prepareScene(registry_, text_, name_, engine::folderReader(fixtures()), error);
  }

 private:
  const engine::ComponentRegistry& registry_;
  std::string text_;
  std::string name_;
};

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() {
    registerSceneTestTypes(registry);
    world.install(std::make_unique<input::Input>());
    world.install(std::make_unique<physics::PhysicsWorld>());
  }

  // Puts scenes into the build list, in order, named "0", "1", ...
  void setScenes(std::vector<std::shared_ptr<const engine::SceneSource>> sources) {
    std::vector<engine::SceneEntry> entries;
    for (std::size_t i = 0; i < sources.size(); ++i) {
      entries.push_back(engine::SceneEntry{std::to_string(i), {}, std::move(sources[i])});
    }
    world.scenes().setBuildList(std::move(entries));
  }
  // Loads one scene from a fixture file; fails the test when it does not load.
  void loadFixture(const std::string& file) {
    setScenes({std::make_shared<engine::SceneFile>(registry, fixtures(), file)});
    ASSERT_TRUE(world.loadSceneNow(0)) << lastLogLine();
  }
  void loadText(std::string text) {
    setScenes({std::make_shared<TextScene>(registry, std::move(text))});
    ASSERT_TRUE(world.loadSceneNow(0)) << lastLogLine();
  }
  std::string lastLogLine() { return world.log().tail().empty() ? "" : world.log().tail().back(); }

  template <class T>
  T& component(std::string_view path) {
    engine::SceneObject* object = world.find(path);
    if (!object) throw std::runtime_error("no object " + std::string(path));
    T* found = object->component<T>();
    if (!found) throw std::runtime_error("no such component on " + std::string(path));
    return *found;
  }
  // A field read back as a file would hold it.
  nlohmann::json field(const engine::Component& c, std::string_view name) const {
    const engine::ComponentInfo* info = registry.find(*c.type().info);
    nlohmann::json out;
    info->field(name)->read(c, out);
    return out;
  }

  engine::ComponentRegistry registry;
  engine::World world;
};

}  // namespace scene_test
