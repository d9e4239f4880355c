#pragma once
// The shortest way between two poses for a vehicle that only drives forward and turns no tighter
// than a given radius (Dubins' curves: two arcs with a straight or a third arc between them). The
// planner tries it near the goal to land exactly on a pose a search on a grid would only come near.

#include <optional>
#include <vector>

#include "app/driver/PathPlanner.h"

namespace driver {

struct DubinsPath {
  float length = 0.0f;  // metres
  // Poses along the way, `spacing` apart, from just after the start to the end.
  std::vector<PathPoint> poses;
};

// The shortest forward way from `from` to `to` turning no tighter than `radius`; with `backwards`,
// the same driven in reverse (both poses keep their headings; the truck backs the whole way).
std::optional<DubinsPath> dubinsPath(const PathPoint& from, const PathPoint& to, float radius, float spacing,
                                     bool backwards = false);

// Its length only (no poses), for estimates.
float dubinsLength(const PathPoint& from, const PathPoint& to, float radius);

}  // namespace driver
