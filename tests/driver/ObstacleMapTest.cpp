// The obstacle map reads the level's colliders as the truck meets them: a solid box stands in the
// way at its distance, while a trigger, a road slab the wheels roll over, a beam high overhead, a
// kinematic platform and a body the truck itself carries do not; the map's edge is a wall.

#include <gtest/gtest.h>

#include "app/driver/ObstacleMap.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"

namespace {

class ObstacleMapTest : public ::testing::Test {
 protected:
  engine::SceneObject& box(const std::string& name, const glm::vec3& at, const glm::vec3& size) {
    engine::SceneObject& object = world.createObject(name);
    object.transform().setPosition(at);
    object.add<physics::BoxCollider>().setSize(size);
    return object;
  }

  driver::ObstacleMap map(std::vector<const engine::SceneObject*> ignore = {}) {
    driver::ObstacleMap::Options options;
    options.min = {-30.0f, -30.0f};
    options.max = {30.0f, 30.0f};
    options.cell = 0.25f;
    options.ignore = std::move(ignore);
    return driver::ObstacleMap::build(world, options);
  }

  engine::World world;
};

TEST_F(ObstacleMapTest, ASolidBoxIsInTheWayAtItsDistance) {
  box("wall", {0, 1, 0}, {2, 2, 2});
  const driver::ObstacleMap obstacles = map();
  EXPECT_EQ(obstacles.clearance({0, 0}), 0.0f);
  EXPECT_NEAR(obstacles.clearance({6, 0}), 5.0f, 0.5f);
  EXPECT_NEAR(obstacles.clearance({0, -4}), 3.0f, 0.5f);
  // Far from the box, the map's edge is nearer.
  EXPECT_NEAR(obstacles.clearance({27, 0}), 3.0f, 0.5f);
  EXPECT_EQ(obstacles.clearance({40, 0}), 0.0f) << "off the map";
}

TEST_F(ObstacleMapTest, WhatTheTruckDrivesOverUnderOrCarriesIsNotInTheWay) {
  box("gate", {0, 1, 0}, {4, 2, 1}).component<physics::BoxCollider>()->setTrigger(true);
  box("road", {0, -0.24f, 8}, {14, 0.5f, 6});
  box("beam", {0, 6, -8}, {10, 0.5f, 1});
  engine::SceneObject& lift = box("lift", {8, 0, 8}, {4, 0.5f, 4});
  lift.add<physics::RigidBody>().setKinematic(true);
  engine::SceneObject& piece = box("piece", {-8, 0.5f, -8}, {1.6f, 1, 1.2f});
  piece.add<physics::RigidBody>();
  EXPECT_GT(map({&piece}).clearance({0, 0}), 6.0f);
  EXPECT_EQ(map().clearance({-8, -8}), 0.0f) << "a loose body counts unless carried";
}

}  // namespace
