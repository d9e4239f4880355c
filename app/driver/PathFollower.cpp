/*
 * Follows a stored path one run at a time, a run being the stretch between two changes of
 * direction. start() measures the path and finds the first run. drive(), called once a frame, then
 * projects the rear axle onto the run to move reached_ forward, steers after a point further on
 * and picks a speed from the bends and the distance left. Distances in along_ and reached_ count
 * from the start of the whole path, not of the run.
 */
#include "app/driver/PathFollower.h"

#include <algorithm>
#include <cmath>

#include "app/driver/DriveMath.h"
#include "app/driver/TruckControls.h"

namespace driver {

namespace {

constexpr float arriveDistance = 0.35f;  // metres short of a run's end that count as there
// Metres between the rear axle and the nearest point of the run before drive() gives up on the
// path.
constexpr float offPathDistance = 2.8f;
constexpr double stuckSeconds = 2.0;

}  // namespace

void PathFollower::start(Path path) {
  path_ = std::move(path);
  // Running sums of the point distances. They never decrease, which the binary searches in
  // pointAt() and headingAt() rely on.
  along_.assign(path_.size(), 0.0f);
  for (std::size_t i = 1; i < path_.size(); ++i)
    along_[i] = along_[i - 1] + glm::length(path_[i].position - path_[i - 1].position);
  runStart_ = 0;
  runEnd_ = 0;
  // A point's reverse flag tells how it was reached, so the first point's flag says nothing about
  // the first run. The first step is therefore taken without comparing flags.
  while (runEnd_ + 1 < path_.size() &&
         (runEnd_ == runStart_ || path_[runEnd_ + 1].reverse == path_[runEnd_].reverse))
    ++runEnd_;
  reached_ = 0.0f;
  // Negative means that no stuck time is being counted.
  stuckSince_ = -1.0;
}

Path PathFollower::ahead() const {
  Path rest;
  for (std::size_t i = runStart_; i < path_.size(); ++i) {
    // The centimetre of slack keeps a point that was just reached from dropping out through
    // rounding.
    if (along_[i] + 0.01f >= reached_) rest.push_back(path_[i]);
  }
  return rest;
}

glm::vec2 PathFollower::pointAt(float along) const {
  if (path_.size() == 1) return path_.front().position;
  const auto it = std::upper_bound(along_.begin(), along_.end(), along);
  // Keeps i - 1 valid when `along` lies before the path. With points at 0, 1 and 2 m, 1.5 gives i
  // = 2 and t = 0.5, halfway between the last two.
  std::size_t i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, it - along_.begin()));
  i = std::min(i, path_.size() - 1);
  const float span = along_[i] - along_[i - 1];
  const float t = span > 1e-5f ? (along - along_[i - 1]) / span : 1.0f;
  return glm::mix(path_[i - 1].position, path_[i].position, t);
}

// Takes the heading of the first point beyond `along` without blending, or the last point's
// heading at the end.
float PathFollower::headingAt(float along) const {
  const auto it = std::upper_bound(along_.begin(), along_.end(), along);
  std::size_t i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, it - along_.begin()));
  i = std::min(i, path_.size() - 1);
  return path_[i].heading;
}

float PathFollower::locate(glm::vec2 rear, float& offset) const {
  float bestAlong = along_[runStart_];
  float bestDistance = glm::length(rear - path_[runStart_].position);
  for (std::size_t i = runStart_ + 1; i <= runEnd_; ++i) {
    const glm::vec2 a = path_[i - 1].position;
    const glm::vec2 b = path_[i].position;
    const glm::vec2 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    // The foot of the perpendicular on the segment, held between its ends. Two points in the same
    // place give t = 0 instead of a division by zero.
    const float t = length2 > 1e-8f ? std::clamp(glm::dot(rear - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    const float d = glm::length(rear - (a + ab * t));
    // Only forward from what was reached: a path that loops back is not taken for its later part.
    const float at = along_[i - 1] + t * (along_[i] - along_[i - 1]);
    // Up to a metre behind the reached distance is still accepted. The small margin leaves near
    // ties with the earlier segment.
    if (d < bestDistance - 1e-4f && at + 1.0f >= reached_) {
      bestDistance = d;
      bestAlong = at;
    }
  }
  offset = bestDistance;
  return bestAlong;
}

PathFollower::State PathFollower::drive(TruckControls& controls, const TruckShape& shape,
                                        const PathPoint& now, float speed, const FollowSettings& settings,
                                        double time) {
  if (path_.empty()) {
    controls.stop();
    return State::arrived;
  }
  float offset = 0.0f;
  // Progress never goes back, even if the truck rolls back or the projection jitters.
  reached_ = std::max(reached_, locate(now.position, offset));
  const bool reverse = runEnd_ > runStart_ && path_[runEnd_].reverse;
  const float runEnd = along_[runEnd_];
  const float left = runEnd - reached_;
  const bool lastRun = runEnd_ + 1 >= path_.size();
  if (left < arriveDistance || runEnd_ == runStart_) {
    // Returns before the controls are touched, so the truck keeps its speed for whatever the
    // caller does next.
    if (lastRun && !settings.stopAtEnd) return State::arrived;
    // The truck must be nearly at rest before the run changes or arrival is reported.
    if (std::abs(speed) > 0.3f) {
      controls.stop();
      return State::driving;
    }
    if (lastRun) {
      controls.stop();
      return State::arrived;
    }
    // The next run, in the other direction.
    runStart_ = runEnd_;
    // The shared point still carries the old direction's flag, so flags are compared from the
    // point after it. That point exists because this was not the last run.
    runEnd_ = runStart_ + 1;
    while (runEnd_ + 1 < path_.size() && path_[runEnd_ + 1].reverse == path_[runEnd_].reverse) ++runEnd_;
    stuckSince_ = -1.0;
    controls.stop();
    return State::driving;
  }
  // The controls keep their last values here, so the caller has to react to this state.
  if (offset > offPathDistance) return State::offPath;
  if (settings.holdAt >= 0.0f && settings.holdAt < arriveDistance) {
    // Waiting (for a platform to come down, say): not stuck.
    controls.stop();
    stuckSince_ = -1.0;
    return State::driving;
  }

  // The point to steer after, further out the faster the truck goes.
  const float lookAhead = reverse ? std::clamp(3.0f + std::abs(speed) * 0.5f, 3.0f, 5.0f)
                                  : std::clamp(3.0f + std::abs(speed) * 0.8f, 3.5f, 9.0f);
  glm::vec2 target;
  if (reached_ + lookAhead <= runEnd) {
    target = pointAt(reached_ + lookAhead);
  } else {
    // Past the run's end the line goes on the way the run ends.
    const float endHeading = path_[runEnd_].heading;
    // Without this the target would stay at the end point and come too close to steer by. Backing
    // up, the truck moves against its heading, hence the minus sign below.
    const float beyond = reached_ + lookAhead - runEnd;
    target = path_[runEnd_].position + headingVector(endHeading) * (reverse ? -beyond : beyond);
  }
  const glm::vec2 toTarget = target - now.position;
  // The lower bound keeps the steering angle from jumping when the target is almost at the axle.
  const float distance = std::max(glm::length(toTarget), 0.5f);
  float steerAngle = 0.0f;
  if (reverse) {
    // Backing up, the angle is measured from the truck's rear. What lies to the right looking back
    // is on the truck's left, so the steering sign flips.
    const float alpha = turnBetween(now.heading + pi, headingOf(toTarget));
    steerAngle = -std::atan2(2.0f * shape.wheelBase() * std::sin(alpha), distance);
  } else {
    const float alpha = turnBetween(now.heading, headingOf(toTarget));
    steerAngle = std::atan2(2.0f * shape.wheelBase() * std::sin(alpha), distance);
  }
  const float steer = std::clamp(steerAngle / shape.maxSteer, -1.0f, 1.0f);

  // Speed: slower in bends ahead, and down to a stop at the run's end.
  float wanted = reverse ? settings.reverseSpeed : settings.speed;
  float bend = 0.0f;
  const float start = headingAt(reached_);
  // Finds the sharpest average heading change per metre over the next 12 m, within this run. A
  // turn of 0.5 rad over 4 m counts as 0.125 per metre.
  for (float d = 2.0f; d <= 12.0f; d += 2.0f) {
    if (reached_ + d > runEnd) break;
    bend = std::max(bend, std::abs(turnBetween(start, headingAt(reached_ + d))) / d);
  }
  // A bend of the tightest turn (1 / turning radius per metre) gets the bend speed.
  const float tightness = std::clamp(bend * shape.turnRadius(), 0.0f, 1.0f);
  // The outer minimum matters when bendSpeed is above the wanted speed, as with the default 2.5
  // m/s backwards against 3: a bend must not speed the truck up.
  wanted = std::min(wanted, glm::mix(wanted, settings.bendSpeed, tightness));
  // The speed from which the braking rate just stops the truck in the distance left, v =
  // sqrt(2as). With 5 m left at 1.6 m/s^2 that is 4 m/s, plus 0.2 so it does not stall short of
  // the end.
  if (settings.stopAtEnd || !lastRun)
    wanted = std::min(wanted, std::sqrt(2.0f * settings.braking * left) + 0.2f);
  wanted = std::max(wanted, 0.4f);
  controls.holdSpeed(reverse ? -wanted : wanted, steer);

  // Standing still counts as stuck only while real speed is asked for, and only after two unbroken
  // seconds. Any frame with movement starts the count again.
  if (std::abs(speed) < 0.15f && wanted > 0.6f) {
    if (stuckSince_ < 0.0) stuckSince_ = time;
    if (time - stuckSince_ > stuckSeconds) return State::stuck;
  } else {
    stuckSince_ = -1.0;
  }
  return State::driving;
}

}  // namespace driver
