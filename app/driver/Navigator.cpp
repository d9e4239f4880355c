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
constexpr double checkEvery = 1.0;     // seconds between looks whether the way is still clear
constexpr float checkedAhead = 40.0f;  // metres of the way ahead looked at then
constexpr float checkMargin = 8.0f;    // ... with the ground this far round it
constexpr int mostFailures = 8;
constexpr float acceleration = 2.0f;  // m/s^2 the truck is taken to speed up at
constexpr float runUp = 20.0f;        // metres before a moving platform to wait for it

bool sameGoal(const GoalRegion& a, const GoalRegion& b) {
  return glm::length(a.centre - b.centre) < 0.75f &&
         std::abs(turnBetween(a.boxHeading, b.boxHeading)) < 0.1f && a.wantHeading == b.wantHeading &&
         std::abs(turnBetween(a.heading, b.heading)) < 0.1f && std::abs(a.ahead - b.ahead) < 0.1f;
}

// The obstacles of the ground round `from` and `to`, `margin` metres beyond them.
ObstacleMap mapFor(const DriveContext& context, const NavigationGoal& goal, glm::vec2 from, glm::vec2 to,
                   float margin = areaMargin) {
  ObstacleMap::Options options;
  options.min = glm::min(from, to) - margin;
  options.max = glm::max(from, to) + margin;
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

float Navigator::platformHold(const FollowSettings& follow, float& nearest) const {
  const Path ahead = follower_.ahead();
  if (ahead.size() < 2) return -1.0f;
  const TruckShape& shape = context_.shape();
  const PathPoint now = context_.pose();
  // Seconds to cover `distance` from the speed now, speeding up as the truck does.
  const float top = std::max(1.0f, std::min(follow.speed, 6.5f));
  const float start = std::clamp(std::abs(context_.speed()), 0.0f, top);
  auto secondsOver = [&](float distance) {
    const float speedingUp = (top * top - start * start) / (2.0f * acceleration);
    if (distance <= speedingUp)
      return (std::sqrt(start * start + 2.0f * acceleration * distance) - start) / acceleration;
    return (top - start) / acceleration + (distance - speedingUp) / top;
  };
  float hold = -1.0f;
  for (const PlatformWatch::Platform& platform : context_.platforms().platforms()) {
    GoalRegion over = platform.ground;
    over.halfSize += 0.75f;
    // Whether the truck's outline at a pose stands on the platform's ground.
    auto onIt = [&](const PathPoint& p) {
      const glm::vec2 forward = headingVector(p.heading);
      for (float along = shape.back; along <= shape.front + 0.01f; along += 1.0f) {
        if (over.containsPoint(p.position + forward * (along - shape.rearAxle))) return true;
      }
      return false;
    };
    if (onIt(now)) continue;  // on it already: drive on
    float distance = glm::length(ahead.front().position - now.position);
    float entry = -1.0f;
    float exit = -1.0f;
    float entryHeading = 0.0f;
    for (std::size_t i = 0; i < ahead.size() && distance < 60.0f; ++i) {
      if (i > 0) distance += glm::length(ahead[i].position - ahead[i - 1].position);
      const bool on = onIt(ahead[i]);
      if (on && entry < 0.0f) {
        entry = distance;
        entryHeading = ahead[i].heading;
      }
      if (!on && entry >= 0.0f) {
        exit = distance;
        break;
      }
    }
    if (entry < 0.0f) continue;
    if (exit < 0.0f) {
      // The way ends on it: across it, as far as it reaches along the way.
      const float turn = entryHeading - over.boxHeading;
      const float span =
          2.0f * (std::abs(over.halfSize.x * std::sin(turn)) + std::abs(over.halfSize.y * std::cos(turn)));
      exit = entry + span + shape.front - shape.back;
    }
    const double t = context_.time();
    // On while it is down, and off before it has risen more than a kerb's height.
    const auto on = context_.platforms().downBetween(platform, t, 0.2f);
    const auto off = context_.platforms().downBetween(platform, t, 0.45f);
    const bool fine =
        on && off && on->first <= t + secondsOver(entry) && t + secondsOver(exit) <= off->second;
    // Waiting, far enough back to be up to speed by the time it is reached.
    const float wait = std::max(0.0f, entry - runUp);
    if (!fine && (hold < 0.0f || wait < hold)) {
      hold = wait;
      nearest = entry;
    }
  }
  return hold;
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
    const ObstacleMap map = mapFor(context_, goal, now.position, now.position, checkMargin);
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
    // Only the next stretch matters: the rest is looked at again on the way.
    Path ahead = follower_.ahead();
    float stretch = 0.0f;
    for (std::size_t i = 1; i < ahead.size(); ++i) {
      stretch += glm::length(ahead[i].position - ahead[i - 1].position);
      if (stretch > checkedAhead) {
        ahead.resize(i + 1);
        break;
      }
    }
    if (!ahead.empty()) {
      glm::vec2 low = now.position;
      glm::vec2 high = now.position;
      for (const PathPoint& p : ahead) {
        low = glm::min(low, p.position);
        high = glm::max(high, p.position);
      }
      const ObstacleMap map = mapFor(context_, goal, low, high, checkMargin);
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
  FollowSettings follow = goal.follow;
  if (leg_) follow.stopAtEnd = false;  // a leg's end is on the way
  float entry = 0.0f;
  const float hold = platformHold(goal.follow, entry);
  if (hold >= 0.0f) {
    // Waiting too near to be up to speed on it: back off to a run-up first.
    if (entry < runUp - 4.0f && std::abs(context_.speed()) < 0.3f) backingOff_ = true;
    if (backingOff_ && entry < runUp - 1.0f) {
      context_.controls().holdSpeed(-2.0f, 0.0f);
      return Status::driving;
    }
    backingOff_ = false;
    follow.holdAt = follow.holdAt >= 0.0f ? std::min(follow.holdAt, hold) : hold;
  } else {
    backingOff_ = false;
  }
  switch (follower_.drive(context_.controls(), context_.shape(), now, context_.speed(), follow,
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
