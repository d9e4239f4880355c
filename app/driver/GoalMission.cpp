#include "app/driver/GoalMission.h"

#include <cmath>

#include "app/driver/DriveContext.h"
#include "app/driver/DriveMath.h"
#include "app/driver/LevelObjects.h"

namespace driver {

GoalMission::GoalMission(DriveContext& context, engine::SceneObject& volume, std::string name,
                         std::function<bool()> reached)
    : volume_(&volume), name_(std::move(name)), reached_(std::move(reached)), navigator_(context) {}

Mission::State GoalMission::drive(DriveContext& context) {
  const bool counted = reached_ && reached_();
  if (counted && (!align_ || (arrivedAt_ >= 0.0 && context.time() - arrivedAt_ >= hold_))) {
    context.controls().stop();
    return State::done;
  }
  engine::SceneObject* volume = volume_.get();
  if (!volume) return State::failed;
  std::optional<GoalRegion> region = regionOf(*volume, 1.0f);
  if (!region) return State::failed;
  const TruckShape& shape = context.shape();
  NavigationGoal goal;
  goal.region = *region;
  // The middle of the truck inside the volume: some part of it is surely in.
  goal.region.ahead = 0.5f * (shape.front + shape.back) - shape.rearAxle;
  if (align_) {
    goal.region.ahead = -shape.rearAxle;
    const PathPoint now = context.pose();
    // Along the bay, whichever way round is nearer the truck's heading.
    const float along = goal.region.boxHeading;
    const bool turned = std::abs(turnBetween(now.heading, along)) > 0.5f * pi;
    goal.region.wantHeading = true;
    goal.region.heading = turned ? along + pi : along;
    goal.region.headingTolerance = 0.25f;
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
