#include "app/demo/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/kit/ForkPlatform.h"
#include "platform/kit/VehicleDrive.h"

namespace demo {

namespace {

// The truck as its template builds it.
constexpr float rearAxle = -1.95f;  // between the two driven axles, along the heading
constexpr float wheelBase = 4.15f;  // steered axle to rearAxle
constexpr float maxSteerDegrees = 32.0f;
constexpr float minTurnRadius = 7.0f;     // of the rear axle at full lock, with some margin
constexpr float tineCentreAhead = 3.85f;  // fork offset plus half a tine

// How the line-up is done: from `lineUpDistance` out along the runners, within these tolerances
// the tines fit between the runners (gaps of 0.72 m around tines of 0.2 m).
constexpr float lineUpDistance = 13.0f;
constexpr float finalApproach = 10.0f;  // the last metres before the piece, steered closely
constexpr float entryCheck = -1.7f;     // tine centre this far before the piece: last check
constexpr float lateralTolerance = 0.12f;
constexpr float headingTolerance = 0.05f;  // radians
constexpr float liftHeight = 0.5f;         // above the lowest fork position
constexpr float dropTolerance = 0.9f;      // piece centre off the zone's centre, sideways
constexpr float backOutDistance = 6.5f;
constexpr float settleWait = 3.0f;  // the zone settles a piece in 2 s

glm::vec2 flat(const glm::vec3& v) {
  return {v.x, v.z};
}

float cross(glm::vec2 a, glm::vec2 b) {
  return a.x * b.y - a.y * b.x;
}

// Angle from `from` to `to`, positive clockwise seen from above (to the right for a heading).
float angleTo(glm::vec2 from, glm::vec2 to) {
  return std::atan2(-cross(from, to), glm::dot(from, to));
}

// The newest piece waiting in the level: after a delivery the next one is placed while the old one
// is still there for a frame.
engine::SceneObject* newestPiece(const engine::World& world) {
  std::vector<engine::SceneObject*> pieces = world.findAllWithTag("Cargo");
  return pieces.empty() ? nullptr : pieces.back();
}

}  // namespace

std::string_view Autopilot::phaseName(Phase phase) {
  static constexpr std::string_view names[] = {"find truck", "line up",  "creep in", "lift",
                                               "carry",      "set down", "back out"};
  return names[static_cast<int>(phase)];
}

bool Autopilot::findTruck() {
  if (vehicle_ && fork_) return true;
  engine::SceneObject* truck = world_.findTagged("Player");
  if (!truck) return false;
  kit::VehicleDrive* vehicle = truck->component<kit::VehicleDrive>();
  kit::ForkPlatform* fork = truck->findInChildren<kit::ForkPlatform>();
  if (!vehicle || !fork) return false;
  truck_ = truck;
  vehicle_ = vehicle;
  fork_ = fork;
  return true;
}

Autopilot::Pose Autopilot::pose() const {
  const engine::Transform& transform = truck_->transform();
  Pose pose;
  pose.position = flat(transform.position());
  glm::vec2 forward = flat(transform.forward());
  pose.forward = glm::length(forward) > 1e-4f ? glm::normalize(forward) : glm::vec2(0.0f, 1.0f);
  pose.speed = vehicle_->forwardSpeed();
  return pose;
}

glm::vec2 Autopilot::tineCentre(const Pose& pose) const {
  return pose.position + pose.forward * tineCentreAhead;
}

void Autopilot::setPhase(Phase phase) {
  phase_ = phase;
  phaseStart_ = world_.time().time;
}

void Autopilot::drive() {
  if (!findTruck()) {
    setPhase(Phase::findTruck);
    return;
  }
  if (phase_ == Phase::findTruck) setPhase(Phase::lineUp);
  const Pose now = pose();
  engine::SceneObject* piece = piece_.get();
  if (!piece && phase_ != Phase::backOut) {
    piece = newestPiece(world_);
    piece_ = piece;
    if (phase_ != Phase::lineUp) setPhase(Phase::lineUp);
  }
  if (!piece && phase_ != Phase::backOut) {
    stop();
    return;
  }
  switch (phase_) {
    case Phase::findTruck:
    case Phase::lineUp:
      lineUp(now, *piece);
      break;
    case Phase::creepIn:
      creepIn(now, *piece);
      break;
    case Phase::lift:
      lift(*piece);
      break;
    case Phase::carry:
      carry(now, *piece);
      break;
    case Phase::setDown:
      setDown();
      break;
    case Phase::backOut:
      backOut(now);
      break;
  }
}

void Autopilot::lineUp(const Pose& pose, engine::SceneObject& piece) {
  fork(false, true);
  const glm::vec2 centre = flat(piece.transform().position());
  const glm::vec2 runners = glm::normalize(flat(piece.transform().forward()));
  const glm::vec2 tines = tineCentre(pose);
  const glm::vec2 rear = pose.position + pose.forward * rearAxle;
  if (approachFor_.get() != &piece) {
    // Slide in along the runners from the side the truck is on, and keep to that side.
    approachFor_ = &piece;
    approach_ = glm::dot(centre - rear, runners) >= 0.0f ? runners : -runners;
  } else {
    // The piece may have turned a little when nudged.
    approach_ = glm::dot(approach_, runners) >= 0.0f ? runners : -runners;
  }
  const float along = glm::dot(tines - centre, approach_);  // negative before the piece
  const float lateral = cross(approach_, tines - centre);
  const float heading = angleTo(pose.forward, approach_);
  const float rearAlong = glm::dot(rear - centre, approach_);
  if (backingUp_) {
    // Too close to straighten out: back away onto the runners' line, far enough to try again.
    if (along > -lineUpDistance - 4.0f) {
      reverse(pose, centre + approach_ * (rearAlong - 6.0f), -3.0f);
      return;
    }
    backingUp_ = false;
  }
  if (along > -finalApproach && std::abs(lateral) < 1.0f && std::abs(heading) < 0.35f) {
    goingRound_ = false;
    setPhase(Phase::creepIn);
    creepIn(pose, piece);
    return;
  }
  if (along > -6.0f && std::abs(lateral) <= 2.0f && std::abs(heading) < 0.8f) {
    // Close but not lined up: back away and try again.
    backingUp_ = true;
    goingRound_ = false;
    stop();
    return;
  }
  // Too close to line up from here: first go round to a point out on the runners' line, all the way.
  const glm::vec2 start = centre - approach_ * (lineUpDistance + 15.0f);
  if (along > -lineUpDistance && (std::abs(lateral) > 3.0f || std::abs(heading) > 1.2f)) goingRound_ = true;
  if (goingRound_ &&
      (glm::length(start - rear) < 4.0f || (along < -lineUpDistance - 10.0f && std::abs(heading) < 1.2f)))
    goingRound_ = false;
  if (goingRound_) {
    pursue(pose, start, std::clamp(glm::length(start - tines) * 0.45f, 1.2f, 7.0f), true);
    return;
  }
  // Facing away from the line's direction: back round on full lock first (a three-point turn).
  if (std::abs(heading) > 1.75f) reversingRound_ = true;
  if (reversingRound_ && std::abs(heading) < 0.9f) reversingRound_ = false;
  if (reversingRound_) {
    holdSpeed(pose, -2.5f, heading > 0.0f ? -1.0f : 1.0f);
    return;
  }
  followLine(pose, centre, approach_, std::clamp(-along * 0.45f, 1.2f, 7.0f));
}

void Autopilot::creepIn(const Pose& pose, engine::SceneObject& piece) {
  fork(false, true);
  const glm::vec2 centre = flat(piece.transform().position());
  const glm::vec2 tines = tineCentre(pose);
  const float along = glm::dot(tines - centre, approach_);
  const float lateral = cross(approach_, tines - centre);
  const float heading = angleTo(pose.forward, approach_);
  const bool lined = std::abs(lateral) < lateralTolerance && std::abs(heading) < headingTolerance;
  if (along < -finalApproach - 2.0f || (along >= entryCheck && along < entryCheck + 0.6f && !lined)) {
    // The tines would hit a runner: back away and line up again.
    backingUp_ = along >= entryCheck;
    setPhase(Phase::lineUp);
    return;
  }
  if (along >= -0.05f) {
    stop();
    if (std::abs(pose.speed) < 0.05f) setPhase(Phase::lift);
    return;
  }
  // Stanley steering on the runners' line: the heading error plus a pull toward the line.
  const float steerAngle = heading + std::atan2(1.0f * lateral, std::abs(pose.speed) + 0.5f);
  const float speed = std::clamp(-along * 0.3f, 0.5f, 2.5f);
  holdSpeed(pose, speed, steerAngle / glm::radians(maxSteerDegrees));
}

void Autopilot::lift(engine::SceneObject& piece) {
  stop();
  const float lowest = fork_->lowest;
  if (fork_->height() < lowest + liftHeight) {
    fork(true, false);
    return;
  }
  fork(false, false);
  // Riding on the tines, the piece has come up with them; otherwise the tines missed the deck.
  const float pieceHeight = piece.transform().position().y;
  if (pieceHeight > 0.2f) {
    carryLine_ = glm::normalize(flat(truck_->transform().forward()));
    backingUp_ = false;
    setPhase(Phase::carry);
  } else if (world_.time().time - phaseStart_ > 2.0) {
    backingUp_ = true;
    setPhase(Phase::lineUp);
  }
}

void Autopilot::carry(const Pose& pose, engine::SceneObject& piece) {
  fork(false, false);
  if (parking_) {
    // Done playing: hold the piece where it is and let the countdown run out.
    stop();
    return;
  }
  const glm::vec2 onFork = flat(piece.transform().position());
  if (glm::length(onFork - tineCentre(pose)) > 1.2f || piece.transform().position().y < 0.1f) {
    // Dropped on the way: pick it up again where it lies.
    setPhase(Phase::lineUp);
    return;
  }
  engine::SceneObject* zone = world_.findTagged("Finish");
  if (!zone) {
    stop();
    return;
  }
  const glm::vec2 goal = flat(zone->transform().position());
  // From afar, head straight for the zone; the last metres keep to the line chosen then.
  if (!backingUp_ && glm::length(goal - onFork) > finalApproach + 2.0f) {
    carryLine_ = glm::normalize(goal - onFork);
  }
  const float along = glm::dot(onFork - goal, carryLine_);  // negative before the zone
  const float lateral = cross(carryLine_, onFork - goal);
  const float rearAlong = glm::dot(pose.position + pose.forward * rearAxle - goal, carryLine_);
  if (backingUp_) {
    if (along > -finalApproach) {
      reverse(pose, goal + carryLine_ * (rearAlong - 6.0f), -2.5f);
      return;
    }
    backingUp_ = false;
  }
  if (along >= -0.1f || (along > -4.0f && std::abs(lateral) > 1.5f)) {
    if (std::abs(lateral) < dropTolerance && along < 1.0f) {
      stop();
      if (std::abs(pose.speed) < 0.05f) setPhase(Phase::setDown);
    } else {
      // Off to the side (or past it): back away along the line and come in again.
      backingUp_ = true;
    }
    return;
  }
  followLine(pose, goal, carryLine_, std::clamp(-along * 0.4f, 0.8f, 6.0f));
}

void Autopilot::setDown() {
  stop();
  if (fork_->height() > fork_->lowest + 0.001f) {
    fork(false, true);
    return;
  }
  fork(false, false);
  backOutFrom_ = pose().position;
  setPhase(Phase::backOut);
}

void Autopilot::backOut(const Pose& pose) {
  fork(false, true);
  if (glm::length(pose.position - backOutFrom_) < backOutDistance) {
    holdSpeed(pose, -2.0f, 0.0f);
    return;
  }
  stop();
  // Delivered: the piece goes and a new one is placed. Not delivered after the settling time: the
  // piece is fetched again.
  if (!piece_ || world_.time().time - phaseStart_ > settleWait + 3.0) {
    piece_.reset();
    setPhase(Phase::lineUp);
  }
}

void Autopilot::followLine(const Pose& pose, glm::vec2 point, glm::vec2 direction, float speed) {
  // The rear axle aims at a point on the line ahead of it, further out the further off the line.
  const glm::vec2 rear = pose.position + pose.forward * rearAxle;
  const float rearAlong = glm::dot(rear - point, direction);
  const float lateral = cross(direction, rear - point);
  const float lookAhead = std::clamp(std::abs(lateral) * 1.5f + 4.0f, 4.0f, 10.0f);
  pursue(pose, point + direction * (rearAlong + lookAhead), speed);
}

void Autopilot::pursue(const Pose& pose, glm::vec2 goal, float speed, bool fixedGoal) {
  const glm::vec2 rear = pose.position + pose.forward * rearAxle;
  const glm::vec2 toGoal = goal - rear;
  const float distance = std::max(glm::length(toGoal), 0.5f);
  const float alpha = angleTo(pose.forward, toGoal);
  float steerAngle = std::atan2(2.0f * wheelBase * std::sin(alpha), distance);
  // A goal inside the tightest turning circle is never reached by turning: go straight on first.
  const float sideways = std::abs(distance * std::sin(alpha));
  if (fixedGoal && sideways > 0.1f && distance * distance / (2.0f * sideways) < minTurnRadius &&
      std::abs(alpha) > 1.4f) {
    holdSpeed(pose, std::min(speed, 3.5f), 0.0f);
    return;
  }
  // A goal behind: full lock toward it, and right behind, keep turning the way it already turns.
  if (std::abs(alpha) > 1.5f) {
    if (std::abs(alpha) < 2.6f) turnSign_ = std::copysign(1.0f, alpha);
    steerAngle = turnSign_;
  }
  // Slow down for sharp turns so the truck keeps to its line.
  const float turnSpeed = std::abs(alpha) > 0.6f ? std::min(speed, 3.5f) : speed;
  holdSpeed(pose, turnSpeed, steerAngle / glm::radians(maxSteerDegrees));
}

void Autopilot::reverse(const Pose& pose, glm::vec2 goal, float speed) {
  // Backing up, the rear axle leads and the truck turns the other way for the same steer.
  const glm::vec2 rear = pose.position + pose.forward * rearAxle;
  const glm::vec2 toGoal = goal - rear;
  const float distance = std::max(glm::length(toGoal), 0.5f);
  const float alpha = angleTo(-pose.forward, toGoal);
  const float steerAngle = -std::atan2(2.0f * wheelBase * std::sin(alpha), distance);
  holdSpeed(pose, speed, steerAngle / glm::radians(maxSteerDegrees));
}

void Autopilot::holdSpeed(const Pose& pose, float speed, float steer) {
  const float throttle = std::clamp((speed - pose.speed) * 0.6f, -1.0f, 1.0f);
  vehicle_->drive(throttle, std::clamp(steer, -1.0f, 1.0f), false);
}

void Autopilot::stop() {
  const float speed = vehicle_->forwardSpeed();
  if (std::abs(speed) > 0.3f) {
    vehicle_->drive(std::clamp(-speed, -1.0f, 1.0f), 0.0f, false);
  } else {
    vehicle_->drive(0.0f, 0.0f, true);
  }
}

void Autopilot::fork(bool up, bool down) {
  fork_->raise(up);
  fork_->lower(down);
}

}  // namespace demo
