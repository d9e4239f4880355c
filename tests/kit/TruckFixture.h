#pragma once
// A flat world with the truck (and, when asked, a coupled trailer) placed on it.

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/kit/TruckTemplate.h"
#include "platform/kit/VehicleDrive.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Wheel.h"

namespace kit_test {

class TruckTest : public ::testing::Test {
 protected:
  engine::World world;
  physics::PhysicsWorld& physics = world.install(std::make_unique<physics::PhysicsWorld>());
  engine::SceneObject& ground = makeGround();
  engine::SceneObject& truckTemplate = kit::buildTruckTemplate(world);
  // Wheel centres at rest half a metre above the ground, plus a little drop to settle.
  engine::SceneObject& truck = world.copyOf(truckTemplate, {0, 0.55f, 0}, glm::quat(1, 0, 0, 0));
  kit::VehicleDrive& drive = *truck.component<kit::VehicleDrive>();
  physics::RigidBody& body = *truck.component<physics::RigidBody>();

  engine::SceneObject& makeGround() {
    engine::SceneObject& g = world.createObject("ground");
    g.setTag("Road");
    g.add<physics::PlaneCollider>();
    return g;
  }
  void seconds(float s) {
    int steps = static_cast<int>(s / world.time().physicsStep + 0.5f);
    for (int i = 0; i < steps; ++i) world.step(world.time().physicsStep);
  }
  // Largest |sideways slip| over the truck's wheels.
  float largestSlip() const {
    float largest = 0.0f;
    for (const auto& wheel : drive.wheels()) largest = std::max(largest, std::abs(wheel->sidewaysSlip()));
    return largest;
  }
};

}  // namespace kit_test
