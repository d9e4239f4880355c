#include "app/driver/MarkerMission.h"

#include "app/driver/DriveContext.h"
#include "app/driver/DriveMath.h"

namespace driver {

namespace {

constexpr float openRoadSpeed = 14.0f;  // m/s on the long way there
constexpr float markerReach = 2.5f;     // metres round the marker that count as there

}  // namespace

MarkerMission::MarkerMission(DriveContext& context, std::string buttonPath, engine::Transform& marker,
                             std::string name, std::function<bool()> done)
    : buttonPath_(std::move(buttonPath)),
      marker_(&marker),
      name_(std::move(name)),
      done_(std::move(done)),
      navigator_(context) {}

Mission::State MarkerMission::drive(DriveContext& context) {
  engine::Transform* marker = marker_.get();
  if (!marker) return State::failed;
  context.controls().forksTo(0.6f);
  if (!pressed_) {
    context.controls().stop();
    before_ = marker->position();
    // A button that no longer takes a press has gone with its errand's start: the player started it
    // before handing the truck over, so the drive goes on from where the errand put things.
    if (!context.controls().press(buttonPath_)) context.say(name_ + ": already started, driven from here");
    pressed_ = true;
    pressedAt_ = context.time();
    return State::going;
  }
  if (done_ && done_()) {
    context.controls().stop();
    return State::done;
  }
  // The errand puts its marker in its place.
  if (marker->position() == before_ && context.time() - pressedAt_ < 2.0) return State::going;
  NavigationGoal goal;
  goal.region.centre = flat(marker->position());
  goal.region.halfSize = glm::vec2(markerReach);
  goal.region.ahead = 0.5f * (context.shape().front + context.shape().back) - context.shape().rearAxle;
  goal.follow.speed = openRoadSpeed;
  context.say(name_ + ": to its marker");
  switch (navigator_.drive(goal)) {
    case Navigator::Status::arrived:
      context.controls().stop();
      // There: done, unless the level's sign is still to come.
      return done_ ? State::going : State::done;
    case Navigator::Status::failed:
      context.say(name_ + ": no way there (" + navigator_.trouble() + ")");
      return State::failed;
    case Navigator::Status::driving:
      break;
  }
  return State::going;
}

}  // namespace driver
