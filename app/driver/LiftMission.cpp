#include "app/driver/LiftMission.h"

#include <algorithm>
#include <cmath>

#include "app/driver/DriveContext.h"
#include "app/driver/DriveMath.h"
#include "app/driver/LevelObjects.h"
#include "app/driver/Navigator.h"
#include "driving/MovingPlatform.h"

namespace driver {

namespace {

constexpr float boardingSpeed = 2.5f;  // m/s onto the lift, with the crate up
constexpr float leavingSpeed = 3.5f;   // ... and off it, before it goes down
constexpr float speedingUp = 1.5f;     // m/s^2 the truck is taken to speed up at with a load
constexpr float runUp = 6.0f;          // metres of driving before the front wheels reach the lift
constexpr float edgeRoom = 0.3f;       // kept between the truck's ends and the lift's edges

// Seconds to drive `distance` from a standstill, speeding up to `top`.
float secondsOver(float distance, float top) {
  const float speedUp = top * top / (2.0f * speedingUp);
  if (distance <= speedUp) return std::sqrt(2.0f * distance / speedingUp);
  return top / speedingUp + (distance - speedUp) / top;
}

}  // namespace

LiftMission::LiftMission(DriveContext& context, engine::SceneObject& crate, MovingPlatform& lift,
                         engine::SceneObject& deckGoal, std::function<bool()> reached)
    : forkWork_(context), crate_(&crate), lift_(&lift), deckGoal_(&deckGoal), reached_(std::move(reached)) {}

bool LiftMission::alongLift(DriveContext& context, float along, float speed) {
  const PlatformWatch::Platform* platform = nullptr;
  for (const auto& p : context.platforms().platforms())
    if (p.mover.get() == lift_.get()) platform = &p;
  if (!platform) return false;
  const glm::vec2 centre = platform->ground.centre;
  const float now = glm::dot(context.origin() - centre, axis_);
  const float left = along - now;
  if (std::abs(left) < 0.15f) {
    context.controls().stop();
    return std::abs(context.speed()) < 0.1f;
  }
  const float direction = left > 0.0f ? 1.0f : -1.0f;
  // The rear axle steers after a point on the middle line ahead of it (backwards: behind it).
  const PathPoint pose = context.pose();
  const float rearAlong = glm::dot(pose.position - centre, axis_);
  const glm::vec2 target = centre + axis_ * (rearAlong + direction * 5.0f);
  const glm::vec2 toTarget = target - pose.position;
  const TruckShape& shape = context.shape();
  float steer = 0.0f;
  if (direction > 0.0f) {
    const float alpha = turnBetween(pose.heading, headingOf(toTarget));
    steer = std::atan2(2.0f * shape.wheelBase() * std::sin(alpha), glm::length(toTarget));
  } else {
    const float alpha = turnBetween(pose.heading + pi, headingOf(toTarget));
    steer = -std::atan2(2.0f * shape.wheelBase() * std::sin(alpha), glm::length(toTarget));
  }
  const float wanted = std::min(speed, std::sqrt(2.0f * 1.2f * std::abs(left)) + 0.2f);
  context.controls().holdSpeed(direction * wanted, steer / shape.maxSteer);
  return false;
}

Mission::State LiftMission::drive(DriveContext& context) {
  engine::SceneObject* crate = crate_.get();
  engine::SceneObject* deck = deckGoal_.get();
  const PlatformWatch::Platform* platform = nullptr;
  for (const auto& p : context.platforms().platforms())
    if (p.mover.get() == lift_.get()) platform = &p;
  if (!crate || !deck || !platform) return State::failed;
  // The level counts the crate as soon as it touches the deck's goal, even still on the forks (its
  // result panel stops the clock then).
  if (reached_ && reached_()) return State::done;
  auto setStep = [&](Step step) {
    step_ = step;
    stepStart_ = context.time();
  };

  // The lift's middle line, toward the deck, and the truck's marks along it.
  const glm::vec2 centre = platform->ground.centre;
  glm::vec2 along = headingVector(platform->ground.boxHeading);
  if (glm::dot(flat(deck->transform().position()) - centre, along) < 0.0f) along = -along;
  axis_ = along;
  const float halfLength = platform->ground.halfSize.y;
  const TruckShape& shape = context.shape();
  float crateHalf = 0.6f;
  if (std::optional<GoalRegion> box = regionOf(*crate, 0.0f)) crateHalf = box->halfSize.y;
  const float loadFront = shape.forkAhead + crateHalf;
  const float boardAt = 0.5f * ((-halfLength + edgeRoom - shape.back) + (halfLength - edgeRoom - loadFront));
  // The load reaches over the lift first: under it, nothing may be while it comes down.
  const float frontWheelsOn = -halfLength - std::max(shape.firstWheels, loadFront) - 0.3f;
  const float allOn = -halfLength + edgeRoom - shape.lastWheels;
  const float holdAt = frontWheelsOn - runUp;
  const float offAt = halfLength + 0.6f - shape.lastWheels;
  const float goalAlong = glm::dot(flat(deck->transform().position()) - centre, axis_);
  const float deckAt = std::max(goalAlong - shape.forkAhead, offAt + 1.0f);
  const float now = glm::dot(context.origin() - centre, axis_);

  if (step_ != Step::fetch && step_ != Step::setDown && !forkWork_.carrying(*crate)) {
    // The crate fell off: fetch it again, wherever it lies.
    forkWork_.reset();
    setStep(Step::fetch);
  }
  switch (step_) {
    case Step::fetch:
      if (forkWork_.pickUp(*crate) == ForkWork::Result::done) setStep(Step::toLift);
      return State::going;
    case Step::toLift: {
      context.say("the crate to the lift");
      context.controls().forks(false, false);
      NavigationGoal goal;
      goal.region.centre = centre + axis_ * holdAt;
      goal.region.boxHeading = headingOf(axis_);
      goal.region.halfSize = {0.3f, 1.0f};
      goal.region.ahead = -shape.rearAxle;
      goal.region.wantHeading = true;
      goal.region.heading = headingOf(axis_);
      goal.region.headingTolerance = 0.05f;
      goal.ignore.push_back(crate);
      goal.follow.speed = 4.0f;
      goal.follow.braking = 1.2f;
      if (!navigator_) navigator_ = std::make_unique<Navigator>(context);
      switch (navigator_->drive(goal)) {
        case Navigator::Status::arrived:
          navigator_.reset();
          setStep(Step::board);
          break;
        case Navigator::Status::failed:
          context.say("no way to the lift (" + navigator_->trouble() + ")");
          return State::failed;
        case Navigator::Status::driving:
          break;
      }
      return State::going;
    }
    case Step::board: {
      context.controls().forks(false, false);
      if (now < frontWheelsOn && !boarding_) {
        // Off at once only if the lift stays down until the truck is wholly on it.
        const double t = context.time();
        const auto down = context.platforms().downBetween(*platform, t, 0.05f);
        const float reachLift = std::max(0.0f, frontWheelsOn - now);
        const float reachAllOn = std::max(0.0f, allOn - now);
        boarding_ = down && down->first <= t + secondsOver(reachLift, boardingSpeed) &&
                    t + secondsOver(reachAllOn, boardingSpeed) + 0.3 <= down->second;
        if (!boarding_) {
          context.say("waiting for the lift to come down");
          alongLift(context, std::min(now, holdAt), boardingSpeed);
          return State::going;
        }
      }
      boarding_ = true;
      context.say("onto the lift");
      if (alongLift(context, boardAt, boardingSpeed)) {
        boarding_ = false;
        setStep(Step::ride);
      }
      return State::going;
    }
    case Step::ride:
      context.say("riding the lift up");
      context.controls().forks(false, false);
      context.controls().stop();
      if (platform->atTop() && platform->moving == 0.0f) setStep(Step::driveOff);
      return State::going;
    case Step::driveOff:
      context.say("off the lift onto the deck");
      context.controls().forks(false, false);
      if (alongLift(context, deckAt, leavingSpeed)) setStep(Step::setDown);
      return State::going;
    case Step::setDown:
      context.say("setting the crate down on the deck");
      if (forkWork_.setDown(2.0f) == ForkWork::Result::done ||
          (reached_ && reached_() && context.time() - stepStart_ > 4.0)) {
        if (reached_ && reached_()) return State::done;
        if (context.time() - stepStart_ > 10.0) {
          context.say("the crate is down, and the level does not count it");
          return State::failed;
        }
      }
      return State::going;
  }
  return State::going;
}

}  // namespace driver
