#pragma once
// A flat world with a small four-wheeled car: front wheels steered, rear wheels driven.

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Wheel.h"

namespace carphysics_test {

// A world with physics; a test may make several (one after the other) to compare runs.
struct CarScene {
  engine::World world;
  physics::PhysicsWorld& physics = world.install(std::make_unique<physics::PhysicsWorld>());

  engine::SceneObject& makeCar(const glm::vec3& at) {
    engine::SceneObject& car = world.createObject("car");
    car.transform().setPosition(at);
    auto& body = car.add<physics::RigidBody>();
    body.setMass(1200.0f);
    body.setCenterOfMass({0, 0.2f, 0});
    auto& shell = car.add<physics::BoxCollider>();
    shell.setSize({1.8f, 0.7f, 4.0f});
    shell.setCenter({0, 0.6f, 0});
    const struct {
      glm::vec3 at;
      bool front;
    } wheels[] = {{{-0.8f, 0, 1.3f}, true},
                  {{0.8f, 0, 1.3f}, true},
                  {{-0.8f, 0, -1.3f}, false},
                  {{0.8f, 0, -1.3f}, false}};
    for (const auto& w : wheels) {
      engine::SceneObject& object = world.createObject("wheel", &car.transform());
      object.transform().setLocalPosition(w.at);
      auto& wheel = object.add<physics::Wheel>();
      wheel.setRadius(0.35f);
      wheel.setSuspensionDistance(0.2f);
      wheel.setSteered(w.front);
      wheel.setDriven(!w.front);
    }
    return car;
  }
  void ground() { world.createObject("ground").add<physics::PlaneCollider>(); }
  void seconds(float s) {
    int steps = static_cast<int>(s / world.time().physicsStep + 0.5f);
    for (int i = 0; i < steps; ++i) world.step(world.time().physicsStep);
  }
};

class CarTest : public ::testing::Test, public CarScene {};

}  // namespace carphysics_test
