/*
 * Drives a chain of checkpoint gates as a small state machine that advances on each call to
 * drive(). It starts by backing onto a trailer when there is an uncoupled one, then takes
 * whichever gate the route shows, then enters a bay if one is known. Each step builds a fresh
 * NavigationGoal and hands it to the shared navigator, which is reset whenever the step, the gate
 * or the direction changes so that it drops the old goal. The gates are switched outside this
 * class: drive() only watches which one shows.
 */
#include "app/driver/RouteMission.h"

#include <algorithm>
#include <cmath>

#include "app/driver/DriveContext.h"
#include "app/driver/DriveMath.h"
#include "app/driver/LevelObjects.h"
#include "driving/CheckpointManager.h"
#include "platform/engine/World.h"
#include "platform/kit/CheckpointGate.h"
#include "platform/kit/TrailerCoupling.h"

namespace driver {

namespace {

constexpr float trailerLength = 7.0f;  // behind the truck's back: the tow bar and the trailer
constexpr float hitchApproach = 8.0f;  // the truck's back this far before the tow eye, lined up
constexpr float beyondGate = 4.0f;     // the truck heads for a point this far past a gate's line
constexpr float travelForks = 0.6f;    // the forks' height above their lowest while driving

}  // namespace

// With no coupling under the route, both handles stay empty, so the hitch step and the towing
// limits never apply and the route is a plain lap.
RouteMission::RouteMission(DriveContext& context, CheckpointManager& route, std::string name)
    : route_(&route), name_(std::move(name)), navigator_(context) {
  if (auto* coupling = route.object().findInChildren<kit::TrailerCoupling>(true)) {
    coupling_ = coupling;
    trailer_ = coupling->trailer;
  }
}

// A null bay leaves bay_ for drive() to fill in. If no bay turns up by the end of the route, the
// mission ends there without asking `finished`.
void RouteMission::endIn(engine::SceneObject* bay, std::function<bool()> finished) {
  bay_ = bay;
  finished_ = std::move(finished);
}

// Takes the first active entry in list order. Null can mean the route has not begun or that it is
// over, and routeOver() tells the two apart.
engine::SceneObject* RouteMission::shownGate() const {
  const CheckpointManager* route = route_.get();
  if (!route) return nullptr;
  for (const auto& gate : route->checkpoints) {
    if (gate && gate->effectiveActive()) return gate.get();
  }
  return nullptr;
}

bool RouteMission::routeOver() const {
  const CheckpointManager* route = route_.get();
  // The size is cast to int so that a negative currentCheckpoint is not turned into a huge
  // unsigned number and taken for the end. With 5 entries the route is over from index 5 on, and
  // an empty list is over at index 0.
  return route && route->currentCheckpoint >= static_cast<int>(route->checkpoints.size());
}

void RouteMission::towing(NavigationGoal& goal) const {
  // Leaves the goal untouched while nothing is coupled, so throughGate() can call this for a lap
  // as well as for a trailer route.
  if (!coupling_ || !coupling_->coupled()) return;
  goal.limits.reverse = false;
  goal.limits.steer = 0.75f;
  goal.limits.margin = 0.8f;
  goal.limits.extraBehind = trailerLength;
  goal.follow.speed = 5.5f;
  goal.follow.bendSpeed = 2.5f;
  if (engine::SceneObject* trailer = trailer_.get()) goal.ignore.push_back(trailer);
}

Mission::State RouteMission::drive(DriveContext& context) {
  if (!route_) return State::failed;
  // Forks up off the ground: they catch nothing on a step or a platform's edge.
  context.controls().forksTo(travelForks);
  switch (step_) {
    case Step::start:
      step_ = coupling_ && !coupling_->coupled() ? Step::hitch : Step::gates;
      navigator_.reset();
      return State::going;
    case Step::hitch:
      return hitch(context, *coupling_);
    case Step::gates: {
      if (engine::SceneObject* gate = shownGate()) {
        // An entry without a CheckpointGate is no gate to pass but the place to finish, and it
        // replaces a bay given earlier through endIn().
        if (gate->component<kit::CheckpointGate>()) return throughGate(context, *gate);
        // The route's end shows: the bay.
        bay_ = gate;
        step_ = Step::bay;
        navigator_.reset();
        return State::going;
      }
      if (routeOver()) {
        if (!bay_) {
          context.controls().stop();
          return State::done;
        }
        step_ = Step::bay;
        navigator_.reset();
        return State::going;
      }
      // No gate shown yet: the lap starts with its button.
      context.controls().stop();
      if (startButton_.empty()) {
        context.say(name_ + ": no gate to drive to");
        return State::failed;
      }
      // Waits over a second between presses, giving the level time to show its first gate.
      // pressedAt_ starts at -10, so the first press need not wait.
      if (context.time() - pressedAt_ > 1.0) {
        context.say(name_ + ": starting");
        if (!context.controls().press(startButton_) && context.time() - pressedAt_ > 5.0) {
          context.say(name_ + ": the start button does not start it");
          return State::failed;
        }
        pressedAt_ = context.time();
      }
      return State::going;
    }
    case Step::bay:
      return toBay(context);
  }
  return State::going;
}

Mission::State RouteMission::hitch(DriveContext& context, kit::TrailerCoupling& coupling) {
  if (coupling.coupled()) {
    context.controls().stop();
    step_ = Step::gates;
    navigator_.reset();
    return State::going;
  }
  const engine::SceneObject* trailer = trailer_.get();
  if (!trailer) return State::failed;
  const glm::vec2 eye = flat(coupling.transform().position());
  glm::vec2 line = flat(trailer->transform().forward());
  // A trailer whose forward has almost no flat part would make normalize divide by nearly zero, so
  // a fixed direction stands in.
  line = glm::length(line) > 1e-4f ? glm::normalize(line) : glm::vec2(0.0f, 1.0f);
  const TruckShape& shape = context.shape();
  const glm::vec2 back = context.origin() + headingVector(context.heading()) * shape.back;
  const float along = glm::dot(back - eye, line);  // the truck's back ahead of the tow eye
  const float lateral = rightOf(eye, line, back);
  const float heading = turnBetween(context.heading(), headingOf(line));
  // Backing on straightens out what is a little off, given the room to: more the further out.
  const float room = std::clamp((along - 2.0f) / hitchApproach, 0.0f, 1.0f);
  if (!backingOn_ && std::abs(lateral) < 0.3f + 0.6f * room && std::abs(heading) < 0.08f + 0.12f * room &&
      along > -0.5f && along < hitchApproach + 25.0f)
    backingOn_ = true;
  // These limits are wider than the ones for starting, so a truck near the edge does not switch
  // between backing and lining up every frame.
  if (backingOn_ && (std::abs(lateral) > 1.2f || std::abs(heading) > 0.3f || along < -1.2f)) {
    // Off the line, or past the eye without coupling: line up again.
    backingOn_ = false;
    navigator_.reset();
  }
  if (backingOn_) {
    context.say(name_ + ": backing onto the trailer");
    // The rear axle backs after a point on the trailer's line behind it (pure pursuit, backwards).
    const PathPoint pose = context.pose();
    const float rearAlong = glm::dot(pose.position - eye, line);
    // The target stays 4 m further back along the line than the axle, so it never runs out as the
    // truck nears the eye.
    const glm::vec2 target = eye + line * (rearAlong - 4.0f);
    const glm::vec2 toTarget = target - pose.position;
    const float alpha = turnBetween(pose.heading + pi, headingOf(toTarget));
    const float steer = -std::atan2(2.0f * shape.wheelBase() * std::sin(alpha), glm::length(toTarget));
    // The speed falls with the distance but not to zero, so the truck keeps pushing until it
    // couples: 2 m/s at 8 m, 0.85 at 1 m, 0.6 at the eye.
    context.controls().holdSpeed(-std::clamp(along * 0.35f + 0.5f, 0.6f, 2.0f), steer / shape.maxSteer);
    return State::going;
  }
  context.say(name_ + ": lining up with the trailer");
  NavigationGoal goal;
  goal.region.centre = eye + line * hitchApproach;
  goal.region.boxHeading = headingOf(line);
  // Tighter than the test for backing on, so a truck that stops in this box passes it. At the near
  // end, 6 m from the eye, that test allows 0.6 m and 0.14 rad, against 0.5 m and 0.12 rad here.
  goal.region.halfSize = {0.5f, 2.0f};
  goal.region.ahead = shape.back - shape.rearAxle;
  goal.region.wantHeading = true;
  goal.region.heading = headingOf(line);
  goal.region.headingTolerance = 0.12f;
  goal.follow.speed = 5.0f;
  if (navigator_.drive(goal) == Navigator::Status::failed) {
    context.say(name_ + ": no way to the trailer (" + navigator_.trouble() + ")");
    return State::failed;
  }
  return State::going;
}

Mission::State RouteMission::throughGate(DriveContext& context, engine::SceneObject& gate) {
  if (gate_.get() != &gate) {
    // A new gate: through it the way the truck is going.
    gate_ = &gate;
    const glm::vec2 normal = flat(gate.transform().forward());
    const glm::vec2 toGate = flat(gate.transform().position()) - context.origin();
    float side = glm::dot(toGate, normal);
    // Within 2 m of the gate's plane the sign of the distance says little about the approach, so
    // the truck's heading decides.
    if (std::abs(side) < 2.0f) side = glm::dot(headingVector(context.heading()), normal);
    crossing_ = side >= 0.0f ? 1.0f : -1.0f;
    navigator_.reset();
  }
  std::optional<GoalRegion> box = regionOf(gate, 0.0f);
  if (!box) return State::failed;
  const TruckShape& shape = context.shape();
  // Keeps the truck's sides 1 m clear of the box's edges: a half-width of 4 m and a truck of 1.25
  // m leave 1.75 m either way. A narrow gate still gets 0.5 m.
  const float across = std::max(0.5f, box->halfSize.x - shape.halfWidth - 1.0f);
  const float through = box->boxHeading + (crossing_ > 0.0f ? 0.0f : pi);
  NavigationGoal goal;
  goal.region.centre = box->centre + headingVector(through) * beyondGate;
  goal.region.boxHeading = through;
  // Reaching 2.5 m either way around a centre 4 m on, the region begins 1.5 m past the gate's
  // middle, so the truck's middle has crossed before it counts as arrived.
  goal.region.halfSize = {across, 2.5f};
  goal.region.ahead = 0.5f * (shape.front + shape.back) - shape.rearAxle;
  goal.region.wantHeading = true;
  goal.region.heading = through;
  goal.region.headingTolerance = 0.5f;
  goal.follow.stopAtEnd = false;
  towing(goal);
  context.say(name_ + ": through " + gate.name());
  switch (navigator_.drive(goal)) {
    case Navigator::Status::driving:
      return State::going;
    case Navigator::Status::arrived:
      // Past the gate and it still shows: it was missed; take it the other way.
      crossing_ = -crossing_;
      navigator_.reset();
      return State::going;
    case Navigator::Status::failed:
      context.say(name_ + ": no way through " + gate.name() + " (" + navigator_.trouble() + ")");
      return State::failed;
  }
  return State::going;
}

Mission::State RouteMission::toBay(DriveContext& context) {
  // Asked before the bay is looked up, so a finished level counts even if the bay's handle no
  // longer resolves.
  if (finished_ && finished_()) {
    context.controls().stop();
    return State::done;
  }
  engine::SceneObject* bay = bay_.get();
  if (!bay) return State::failed;
  std::optional<GoalRegion> region = regionOf(*bay, 1.5f);
  if (!region) return State::failed;
  const TruckShape& shape = context.shape();
  NavigationGoal goal;
  goal.region = *region;
  // The trailer's middle in the bay.
  goal.region.ahead = shape.back - 0.5f * trailerLength - shape.rearAxle;
  goal.ignore.push_back(bay);
  towing(goal);
  context.say(name_ + ": into the bay");
  switch (navigator_.drive(goal)) {
    case Navigator::Status::driving:
    // Arriving is not the end: the mission stays in this step until finished_ says so.
    case Navigator::Status::arrived:
      return State::going;
    case Navigator::Status::failed:
      context.say(name_ + ": no way into the bay (" + navigator_.trouble() + ")");
      return State::failed;
  }
  return State::going;
}

}  // namespace driver
