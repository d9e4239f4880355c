// The curve the planner lands on a goal pose with: it ends exactly on the pose asked for, forward or
// backing all the way, is never shorter than the straight line, and turns no tighter than asked.

#include <gtest/gtest.h>

#include <cmath>

#include "app/driver/DriveMath.h"
#include "app/driver/DubinsPath.h"

namespace {

using driver::PathPoint;
using driver::pi;

struct Case {
  const char* name;
  PathPoint from;
  PathPoint to;
};

const Case cases[] = {
    {"straight ahead", {{0, 0}, 0.0f}, {{0, 30}, 0.0f}},
    {"a quarter turn right", {{0, 0}, 0.0f}, {{20, 20}, 0.5f * pi}},
    {"a turn round", {{0, 0}, 0.0f}, {{0, 30}, pi}},
    {"right behind, facing the same way", {{0, 0}, 0.0f}, {{0, -15}, 0.0f}},
    {"a step sideways", {{5, 5}, -0.5f * pi}, {{5, 8}, -0.5f * pi}},
    {"far off at a slant", {{-12, 40}, 2.0f}, {{60, -7}, -1.2f}},
};

TEST(DubinsPath, EndsOnThePoseAskedForWithinTheTurningCircle) {
  constexpr float radius = 7.0f;
  for (const Case& c : cases) {
    for (bool backwards : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (backwards ? ", backing" : ""));
      std::optional<driver::DubinsPath> path = driver::dubinsPath(c.from, c.to, radius, 0.4f, backwards);
      ASSERT_TRUE(path);
      ASSERT_FALSE(path->poses.empty());
      const PathPoint& end = path->poses.back();
      EXPECT_LT(glm::length(end.position - c.to.position), 0.02f);
      EXPECT_LT(std::abs(driver::turnBetween(end.heading, c.to.heading)), 0.01f);
      EXPECT_GE(path->length + 0.01f, glm::length(c.to.position - c.from.position));
      EXPECT_NEAR(
          path->length,
          driver::dubinsLength(backwards ? PathPoint{c.from.position, c.from.heading + pi} : c.from,
                               backwards ? PathPoint{c.to.position, c.to.heading + pi} : c.to, radius),
          0.01f);
      // Each step moves along the heading (or against it, backing) and turns at most as the circle allows.
      PathPoint last = c.from;
      for (const PathPoint& p : path->poses) {
        EXPECT_EQ(p.reverse, backwards);
        const glm::vec2 step = p.position - last.position;
        const float along = glm::dot(step, driver::headingVector(0.5f * (last.heading + p.heading)));
        EXPECT_GT(backwards ? -along : along, -1e-3f);
        EXPECT_LE(std::abs(driver::turnBetween(last.heading, p.heading)), glm::length(step) / radius + 1e-3f);
        last = p;
      }
    }
  }
}

}  // namespace
