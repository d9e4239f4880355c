#include "app/driver/Navigator.h"

#include <algorithm>
#include <cmath>

#include "app/driver/DriveContext.h"
#include "app/driver/DriveMath.h"
#include "app/driver/ObstacleMap.h"

namespace driver {

namespace {

constexpr float areaMargin = 30.0f;  // ground mapped round the truck and the goal
constexpr float longestLeg = 220.0f;
constexpr double checkEvery = 1.0;  // seconds between looks whether the way is still clear
constexpr int mostFailures = 8;

bool sameGoal(const GoalRegion& a, const GoalRegion& b) {
  return glm::length(a.centre - b.centre) < 0.75f &&
         std::abs(turnBetween(a.boxHeading, b.boxHeading)) < 0.1f && a.wantHeading == b.wantHeading &&
         std::abs(turnBetween(a.heading, b.heading)) < 0.1f && std::abs(a.ahead - b.ahead) < 0.1f;
}

ObstacleMap mapFor(const DriveContext& context, const NavigationGoal& goal, glm::vec2 from, glm::vec2 to) {
  ObstacleMap::Options options;
  options.min = glm::min(from, to) - areaMargin;
  options.max = glm::max(from, to) + areaMargin;
  options.groundHeight = context.groundHeight();
  options.restingBodies = goal.restingBodies;
  options.ignore = goal.ignore;
  options.ignore.push_back(context.controls().truck());
  return ObstacleMap::build(context.world(), options);
}

}  // namespace

void Navigator::reset() {
  follower_.clear();
  havePlan_ = false;
  failures_ = 0;
  recoverUntil_ = -1.0;
  trouble_.clear();
}

bool Navigator::plan(const NavigationGoal& goal) {
  const PathPoint start = context_.pose();
  GoalRegion region = goal.region;
  const glm::vec2 point = start.position + headingVector(start.heading) * region.ahead;
  leg_ = glm::length(region.centre - point) > longestLeg;
  if (leg_) {
    // A point on the straight way there, as far as one leg goes; any heading will do.
    const glm::vec2 direction = glm::normalize(region.centre - point);
    region = GoalRegion{};
    region.centre = point + direction * (longestLeg - areaMargin);
    region.boxHeading = headingOf(direction);
    region.halfSize = {12.0f, 6.0f};
    region.ahead = goal.region.ahead;
  }
  const ObstacleMap map = mapFor(context_, goal, start.position, region.centre);
  // Room to spare first; then closer to what stands about, then allowed to back up.
  PlanLimits limits = goal.limits;
  std::optional<Path> path;
  for (int attempt = 0; attempt < 3 && !path; ++attempt) {
    if (attempt == 1) limits.margin = std::min(limits.margin, 0.2f);
    if (attempt == 2) limits.reverse = true;
    path = PathPlanner(map, context_.shape(), limits).plan(start, region);
  }
  planned_ = goal.region;
  havePlan_ = path.has_value();
  nextCheck_ = context_.time() + checkEvery;
  if (!path) {
    follower_.clear();
    trouble_ = "no way to the goal";
    return false;
  }
  follower_.start(std::move(*path));
  return true;
}

bool Navigator::recovering() {
  if (recoverUntil_ < 0.0) return false;
  if (context_.time() >= recoverUntil_) {
    recoverUntil_ = -1.0;
    context_.controls().stop();
    return false;
  }
  context_.controls().holdSpeed(recoverSpeed_, recoverSteer_);
  return true;
}

Navigator::Status Navigator::drive(const NavigationGoal& goal) {
  if (recovering()) return Status::driving;
  const PathPoint now = context_.pose();
  if (goal.region.reachedBy(now.position, now.heading) &&
      (!goal.follow.stopAtEnd || std::abs(context_.speed()) < 0.3f)) {
    if (goal.follow.stopAtEnd) context_.controls().stop();
    return Status::arrived;
  }
  auto trouble = [&](std::string why) {
    trouble_ = std::move(why);
    havePlan_ = false;
    follower_.clear();
    if (++failures_ > mostFailures) return Status::failed;
    // Move off whatever holds the truck: the way with more room, a couple of metres.
    const ObstacleMap map = mapFor(context_, goal, now.position, now.position);
    const PathPlanner probe(map, context_.shape(), goal.limits);
    const glm::vec2 forward = headingVector(now.heading);
    const float ahead = probe.room(now.position + forward * 2.5f, now.heading);
    const float behind = probe.room(now.position - forward * 2.5f, now.heading);
    const bool back = behind >= ahead || (failures_ % 2 == 0 && behind > 0.0f);
    recoverSpeed_ = back ? -1.5f : 1.5f;
    recoverSteer_ = (failures_ % 3 == 0) ? (back ? 0.6f : -0.6f) : 0.0f;
    recoverUntil_ = context_.time() + 2.0;
    return Status::driving;
  };
  if (!havePlan_ || !sameGoal(planned_, goal.region)) {
    if (!plan(goal)) return trouble("no way to the goal");
  } else if (context_.time() >= nextCheck_) {
    nextCheck_ = context_.time() + checkEvery;
    // Something may have moved into the way since it was planned.
    const Path ahead = follower_.ahead();
    if (!ahead.empty()) {
      const ObstacleMap map = mapFor(context_, goal, now.position, goal.region.centre);
      PlanLimits loose = goal.limits;
      loose.margin = std::min(loose.margin, 0.15f);
      const PathPlanner check(map, context_.shape(), loose);
      const std::size_t skip = std::min<std::size_t>(3, ahead.size());
      for (std::size_t i = skip; i < ahead.size(); ++i) {
        if (!check.fits(ahead[i].position, ahead[i].heading)) {
          if (!plan(goal)) return trouble("the way is blocked");
          break;
        }
      }
    }
  }
  switch (follower_.drive(context_.controls(), context_.shape(), now, context_.speed(), goal.follow,
                          context_.time())) {
    case PathFollower::State::driving:
      return Status::driving;
    case PathFollower::State::arrived:
      // The end of a leg, or a path that ends just short: plan the next part.
      havePlan_ = false;
      if (!leg_ && !goal.region.reachedBy(now.position, now.heading)) ++failures_;
      if (failures_ > mostFailures) return Status::failed;
      return Status::driving;
    case PathFollower::State::stuck:
      return trouble("stuck");
    case PathFollower::State::offPath:
      return trouble("off the way");
  }
  return Status::driving;
}

}  // namespace driver
