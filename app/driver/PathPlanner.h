#pragma once
// Plans the truck's way to a goal round what stands in it: a search over the truck's poses (where its
// rear axle is and which way it faces) that moves only as the truck can, forward or backward along
// arcs no tighter than its turning circle, keeps the truck's whole outline clear of the obstacle
// map, and prefers driving forward, straight and without stopping to change direction. The search
// heads first for the goal along the shortest way a point could take round the obstacles.

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "app/driver/TruckShape.h"

namespace driver {

class ObstacleMap;

struct PathPoint {
  glm::vec2 position{0.0f};  // the rear axle
  float heading = 0.0f;
  bool reverse = false;  // reached driving backwards
};
using Path = std::vector<PathPoint>;

// Where the truck should get to: a point of the truck (`ahead` of its rear axle) inside a box on the
// ground, facing a given way or any way.
struct GoalRegion {
  glm::vec2 centre{0.0f};
  float boxHeading = 0.0f;         // the box's own heading: its half sizes are across and along it
  glm::vec2 halfSize{1.0f, 1.0f};  // across, along
  float ahead = 0.0f;              // the truck's point that must be inside, ahead of the rear axle
  bool wantHeading = false;
  float heading = 0.0f;            // the truck's heading wanted
  float headingTolerance = 0.35f;  // radians either way

  bool containsPoint(glm::vec2 point) const;
  bool reachedBy(glm::vec2 rearAxle, float truckHeading) const;
};

struct PlanLimits {
  bool reverse = true;       // may back up
  float steer = 1.0f;        // part of full lock used
  float margin = 0.5f;       // clearance kept beside the truck's outline
  float extraAhead = 0.0f;   // the outline grows this far beyond the truck's front (a long load)
  float extraBehind = 0.0f;  // ... or beyond its back (a trailer)
  int maxExpansions = 30000;
};

class PathPlanner {
 public:
  PathPlanner(const ObstacleMap& map, const TruckShape& shape, const PlanLimits& limits);

  // The poses from `start` (first) to one that reaches `goal` (last), about a metre apart; none when
  // the goal cannot be reached within the search's limits.
  std::optional<Path> plan(const PathPoint& start, const GoalRegion& goal) const;

  // How much room the truck's outline has at this pose beyond its sides (negative: it hits).
  float room(glm::vec2 rearAxle, float heading) const;
  bool fits(glm::vec2 rearAxle, float heading) const {
    return roomAtLeast(rearAxle, heading, limits_.margin);
  }
  // room() >= `needed`, answered as soon as one part of the outline falls short.
  bool roomAtLeast(glm::vec2 rearAxle, float heading, float needed) const;

 private:
  // Straightens the search's way where a straight line is clear and turns no more than a little at
  // either end; the last `keep` metres stay as planned (a goal that wants a heading lands on it).
  Path straightened(const Path& path, float keep) const;
  // The 2D distance from every cell to the goal, round the obstacles, for a point that fits there.
  std::vector<float> distancesToGoal(const GoalRegion& goal) const;

  const ObstacleMap& map_;
  TruckShape shape_;
  PlanLimits limits_;
  float circleRadius_ = 1.0f;
  std::vector<float> circles_;  // centres of the outline's circles, ahead of the rear axle
};

}  // namespace driver
