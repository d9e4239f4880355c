#include "app/driver/GoalMission.h"

#include <algorithm>
#include <cmath>

#include "app/driver/DriveContext.h"
#include "app/driver/DriveMath.h"
#include "app/driver/LevelObjects.h"

namespace driver {

namespace {

constexpr float travelForks = 0.6f;      // metres above their lowest
constexpr float straightInFrom = 10.0f;  // parking: the truck's middle this far before the bay's

}  // namespace

GoalMission::GoalMission(DriveContext& context, engine::SceneObject& volume, std::string name,
                         std::function<bool()> reached)
    : volume_(&volume), name_(std::move(name)), reached_(std::move(reached)), navigator_(context) {}

Mission::State GoalMission::drive(DriveContext& context) {
  // The level's sign that it is reached counts at once; without one, being there (and, along a
  // bay, staying a moment) is what counts.
  const bool counted =
      reached_ ? reached_() : arrivedAt_ >= 0.0 && (!align_ || context.time() - arrivedAt_ >= hold_);
  if (counted) {
    context.controls().stop();
    return State::done;
  }
  engine::SceneObject* volume = volume_.get();
  if (!volume) return State::failed;
  // Forks up off the ground while just driving: they catch nothing on a step or a platform's edge.
  context.controls().forksTo(travelForks);
  std::optional<GoalRegion> region = regionOf(*volume, 1.0f);
  if (!region) return State::failed;
  const TruckShape& shape = context.shape();
  NavigationGoal goal;
  goal.region = *region;
  // The middle of the truck inside the volume: some part of it is surely in.
  goal.region.ahead = 0.5f * (shape.front + shape.back) - shape.rearAxle;
  if (align_) {
    // Along the bay, whichever way round is nearer the truck's heading as it sets off.
    if (!headingChosen_) {
      headingChosen_ = true;
      turned_ = std::abs(turnBetween(context.heading(), region->boxHeading)) > 0.5f * pi;
    }
    const float into = turned_ ? region->boxHeading + pi : region->boxHeading;
    const glm::vec2 line = headingVector(into);
    const glm::vec2 middle =
        context.origin() + headingVector(context.heading()) * (0.5f * (shape.front + shape.back));
    const float along = glm::dot(middle - region->centre, line);  // negative before the bay's middle
    const float lateral = rightOf(region->centre, line, middle);
    const float heading = turnBetween(context.heading(), into);
    if (!straightIn_ && along > -straightInFrom - 3.0f && along < -4.0f && std::abs(lateral) < 0.8f &&
        std::abs(heading) < 0.25f)
      straightIn_ = true;
    if (straightIn_ && (std::abs(lateral) > 1.5f || std::abs(heading) > 0.5f || along > 2.0f)) {
      straightIn_ = false;
      navigator_.reset();
    }
    if (straightIn_) {
      // The last metres along the bay's middle line, to a stop with the truck's middle at the bay's.
      if (along > -0.25f) {
        context.controls().stop();
        if (std::abs(context.speed()) < 0.1f && arrivedAt_ < 0.0) arrivedAt_ = context.time();
        context.say(name_ + ": there");
        return State::going;
      }
      const PathPoint pose = context.pose();
      const float rearAlong = glm::dot(pose.position - region->centre, line);
      const glm::vec2 target = region->centre + line * (rearAlong + 5.0f);
      const glm::vec2 toTarget = target - pose.position;
      const float alpha = turnBetween(pose.heading, headingOf(toTarget));
      const float steer = std::atan2(2.0f * shape.wheelBase() * std::sin(alpha), glm::length(toTarget));
      context.controls().holdSpeed(std::clamp(-along * 0.4f, 0.5f, 3.0f), steer / shape.maxSteer);
      context.say(name_);
      return State::going;
    }
    // First to the start of the bay's middle line.
    goal.region.centre = region->centre - line * straightInFrom;
    goal.region.boxHeading = into;
    goal.region.halfSize = {0.6f, 2.0f};
    goal.region.wantHeading = true;
    goal.region.heading = into;
    goal.region.headingTolerance = 0.2f;
  }
  goal.ignore.push_back(volume);
  switch (navigator_.drive(goal)) {
    case Navigator::Status::driving:
      context.say(name_);
      arrivedAt_ = -1.0;
      return State::going;
    case Navigator::Status::arrived:
      context.controls().stop();
      if (arrivedAt_ < 0.0) arrivedAt_ = context.time();
      context.say(name_ + ": there");
      return State::going;
    case Navigator::Status::failed:
      context.say(name_ + ": " + navigator_.trouble());
      return State::failed;
  }
  return State::going;
}

}  // namespace driver
