// The planner finds the truck's way round what stands in it: through the gap of a wall, every pose on
// the way clear of it; onto a pose facing back the way it came; and none into a closed pen.

#include <gtest/gtest.h>

#include <cmath>

#include "app/driver/DriveMath.h"
#include "app/driver/ObstacleMap.h"
#include "app/driver/PathPlanner.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"

namespace {

using driver::GoalRegion;
using driver::PathPoint;

class PathPlannerTest : public ::testing::Test {
 protected:
  void wall(const glm::vec3& at, const glm::vec3& size) {
    engine::SceneObject& object = world.createObject("wall");
    object.transform().setPosition(at);
    object.add<physics::BoxCollider>().setSize(size);
  }

  driver::ObstacleMap map() {
    driver::ObstacleMap::Options options;
    options.min = {-40.0f, -20.0f};
    options.max = {40.0f, 60.0f};
    return driver::ObstacleMap::build(world, options);
  }

  static GoalRegion goalAt(glm::vec2 centre) {
    GoalRegion goal;
    goal.centre = centre;
    goal.halfSize = {1.5f, 1.5f};
    return goal;
  }

  engine::World world;
  driver::TruckShape truck;  // the Hauler's measures
};

TEST_F(PathPlannerTest, GoesThroughTheGapOfAWallWithEveryPoseClear) {
  // A wall across the way at z = 20 with a 7 m gap off to the right.
  wall({-12, 1, 20}, {36, 2, 1});
  wall({22, 1, 20}, {18, 2, 1});
  const driver::ObstacleMap obstacles = map();
  const driver::PathPlanner planner(obstacles, truck, {});
  const std::optional<driver::Path> path = planner.plan({{0, 0}, 0.0f}, goalAt({0, 40}));
  ASSERT_TRUE(path);
  EXPECT_TRUE(goalAt({0, 40}).containsPoint(path->back().position));
  bool throughGap = false;
  for (const PathPoint& p : *path) {
    EXPECT_TRUE(planner.fits(p.position, p.heading)) << p.position.x << " " << p.position.y;
    if (std::abs(p.position.y - 20.0f) < 1.0f)
      throughGap = throughGap || (p.position.x > 6.0f && p.position.x < 13.0f);
  }
  EXPECT_TRUE(throughGap);
}

TEST_F(PathPlannerTest, LandsFacingTheWayAGoalAsks) {
  const driver::ObstacleMap obstacles = map();
  const driver::PathPlanner planner(obstacles, truck, {});
  GoalRegion goal = goalAt({0, 30});
  goal.halfSize = {0.3f, 0.5f};
  goal.wantHeading = true;
  goal.heading = driver::pi;  // back toward the start
  goal.headingTolerance = 0.05f;
  const std::optional<driver::Path> path = planner.plan({{0, 0}, 0.0f}, goal);
  ASSERT_TRUE(path);
  EXPECT_TRUE(goal.reachedBy(path->back().position, path->back().heading));
}

TEST_F(PathPlannerTest, FindsNoWayIntoAClosedPen) {
  wall({0, 1, 28}, {12, 2, 1});
  wall({0, 1, 40}, {12, 2, 1});
  wall({-6, 1, 34}, {1, 2, 13});
  wall({6, 1, 34}, {1, 2, 13});
  const driver::ObstacleMap obstacles = map();
  driver::PlanLimits limits;
  limits.maxExpansions = 5000;
  EXPECT_FALSE(driver::PathPlanner(obstacles, truck, limits).plan({{0, 0}, 0.0f}, goalAt({0, 34})));
}

}  // namespace
