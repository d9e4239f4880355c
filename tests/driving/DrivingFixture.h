#pragma once
// Small worlds for the driving components: input installed, a frame helper, and objects made
// inactive first so their fields are set before they wake, as a scene file does it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"

namespace driving_test {

class DrivingTest : public ::testing::Test {
 protected:
  engine::World world;
  input::Input& input = world.install(std::make_unique<input::Input>());
  physics::PhysicsWorld& physicsWorld = world.install(std::make_unique<physics::PhysicsWorld>());

  // An inactive object: add components, set their fields, then activate it.
  engine::SceneObject& dormant(const std::string& name, engine::Transform* parent = nullptr) {
    engine::SceneObject& object = world.createObject(name, parent);
    object.setActive(false);
    return object;
  }
  void frames(int count, float seconds = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) world.step(seconds);
  }
};

}  // namespace driving_test
