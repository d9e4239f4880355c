#pragma once
// Gets the truck to a goal: maps the obstacles, plans a way, follows it, and tries again when the
// way is blocked or the truck gets stuck (it backs off, or pulls forward, a few metres and plans
// afresh). A goal far off is reached in legs, each planned over the ground near the truck.

#include <string>
#include <vector>

#include "app/driver/PathFollower.h"
#include "app/driver/PathPlanner.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace driver {

class DriveContext;

struct NavigationGoal {
  GoalRegion region;
  PlanLimits limits;
  FollowSettings follow;
  // Bodies that are not obstacles on this way: a piece on the forks, the trailer behind.
  std::vector<const engine::SceneObject*> ignore;
  bool restingBodies = true;  // count loose bodies (pieces, cars, cones) as obstacles
};

class Navigator {
 public:
  enum class Status { driving, arrived, failed };

  explicit Navigator(DriveContext& context) : context_(context) {}

  // One frame toward `goal`; a goal that moved by more than a little is planned afresh.
  Status drive(const NavigationGoal& goal);
  // Forgets the way (the next drive plans again) and the failures so far.
  void reset();
  const Path& path() const { return follower_.path(); }
  const std::string& trouble() const { return trouble_; }

 private:
  bool plan(const NavigationGoal& goal);
  // Backs off (or pulls forward) a few metres after getting stuck; true while doing so.
  bool recovering();
  // How far along the way ahead to stop and wait for a moving platform to be down (negative: no
  // need): the truck goes over one only when it will be down the whole time the truck is on it.
  // `entry` tells how far ahead the platform begins.
  float platformHold(const FollowSettings& follow, float& entry) const;

  DriveContext& context_;
  PathFollower follower_;
  GoalRegion planned_;
  bool havePlan_ = false;
  bool leg_ = false;  // the plan leads to a point on the way to a far goal
  double nextCheck_ = 0.0;
  int failures_ = 0;
  double recoverUntil_ = -1.0;
  bool backingOff_ = false;  // backing off to a run-up before a moving platform
  float recoverSpeed_ = 0.0f;
  float recoverSteer_ = 0.0f;
  std::string trouble_;
};

}  // namespace driver
