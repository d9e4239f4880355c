#pragma once
// Drives the truck along a planned path: the rear axle steers after a point a little further along
// the path (pure pursuit, forward or backward), the speed comes down for bends, before each stop to
// change direction and at the end. It tells when the truck has arrived, has left the path or is
// stuck (pushing and not moving).

#include "app/driver/PathPlanner.h"

namespace driver {

class TruckControls;

struct FollowSettings {
  float speed = 7.0f;         // the fastest forward, m/s
  float reverseSpeed = 2.5f;  // the fastest backward
  float braking = 1.6f;       // m/s^2 the truck slows at before a stop
  float bendSpeed = 3.0f;     // the speed for the tightest bends
  bool stopAtEnd = true;      // false: arrive at the end still driving
  float holdAt = -1.0f;       // stop this far along the way ahead and wait there (-1: nowhere)
};

class PathFollower {
 public:
  enum class State { driving, arrived, stuck, offPath };

  void start(Path path);
  bool active() const { return !path_.empty(); }
  void clear() { path_.clear(); }
  const Path& path() const { return path_; }
  // The path still ahead, from the point reached.
  Path ahead() const;

  // One frame: sets the controls and says how it goes.
  State drive(TruckControls& controls, const TruckShape& shape, const PathPoint& now, float speed,
              const FollowSettings& settings, double time);

 private:
  // Where on the current run (between two changes of direction) the rear axle is, as a distance
  // along the path, and how far off the path it is.
  float locate(glm::vec2 rear, float& offset) const;
  glm::vec2 pointAt(float along) const;
  float headingAt(float along) const;

  Path path_;
  std::vector<float> along_;  // distance of each point along the path
  std::size_t runStart_ = 0;  // first and last point of the run being driven
  std::size_t runEnd_ = 0;
  float reached_ = 0.0f;
  double stuckSince_ = -1.0;
};

}  // namespace driver
