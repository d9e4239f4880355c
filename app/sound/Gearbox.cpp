#include "app/sound/Gearbox.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// How quickly the revs reach what the gear and the throttle ask: a time constant, seconds.
constexpr float revLag = 0.12f;
constexpr float reverseBelow = -0.3f;  // m/s backward: the reverse gear is in

}  // namespace

float Gearbox::revs() const {
  const float span = settings_.redlineRpm - settings_.idleRpm;
  return span > 0.0f ? std::clamp((rpm_ - settings_.idleRpm) / span, 0.0f, 1.0f) : 0.0f;
}

float Gearbox::rpmInGear(int gear, float wheelRpm) const {
  const float ratio = gear < 0 ? settings_.reverseRatio
                               : settings_.ratios[static_cast<std::size_t>(
                                     std::clamp(gear, 1, static_cast<int>(settings_.ratios.size())) - 1)];
  return wheelRpm * ratio * settings_.finalDrive;
}

void Gearbox::update(float seconds, float forwardSpeed, float throttle, float wheelRadius) {
  if (!(seconds > 0.0f)) return;
  if (!std::isfinite(forwardSpeed)) forwardSpeed = 0.0f;
  throttle = std::isfinite(throttle) ? std::clamp(throttle, -1.0f, 1.0f) : 0.0f;
  const float radius = wheelRadius > 0.05f ? wheelRadius : 0.5f;
  const float wheelRpm = std::abs(forwardSpeed) / (6.2831853f * radius) * 60.0f;
  const int top = static_cast<int>(settings_.ratios.size());

  // Reverse while rolling back, or asked for from a stand; forward otherwise.
  const bool reverse = forwardSpeed < reverseBelow || (throttle < 0.0f && forwardSpeed < 0.5f);
  if (reverse && gear_ > 0) {
    gear_ = nextGear_ = -1;
    shiftLeft_ = 0.0f;
  } else if (!reverse && gear_ < 0) {
    gear_ = nextGear_ = 1;
    shiftLeft_ = 0.0f;
  }
  // Pushing the way the truck goes (a throttle against it brakes).
  const float push = reverse ? std::max(0.0f, -throttle) : std::max(0.0f, throttle);

  if (shiftLeft_ > 0.0f) {
    shiftLeft_ -= seconds;
    if (shiftLeft_ <= 0.0f) {
      shiftLeft_ = 0.0f;
      gear_ = nextGear_;
      settle_ = settings_.settleSeconds;
    }
  } else if (settle_ > 0.0f) {
    settle_ -= seconds;
  } else if (gear_ > 0) {
    const float up = settings_.upshiftLightRpm + (settings_.upshiftRpm - settings_.upshiftLightRpm) * push;
    const float now = rpmInGear(gear_, wheelRpm);
    if (gear_ < top && now > up) {
      nextGear_ = gear_ + 1;
      shiftLeft_ = settings_.shiftSeconds;
    } else if (gear_ > 1 && now < settings_.downshiftRpm) {
      nextGear_ = gear_ - 1;
      shiftLeft_ = settings_.shiftSeconds * 0.6f;
    }
  }

  float target = 0.0f;
  if (shifting()) {
    // Clutch out, throttle off: the revs drop toward the next gear's (or idle).
    target = std::max(settings_.idleRpm, rpmInGear(nextGear_, wheelRpm) * 0.95f);
    load_ = 0.0f;
  } else {
    const float geared = rpmInGear(gear_, wheelRpm);
    // Below the gear's own revs at idle the clutch slips: the throttle raises the revs by itself.
    const float slipping = settings_.idleRpm + settings_.clutchSlipRpm * push;
    target = std::max(geared, slipping);
    load_ = push;
  }
  target = std::clamp(target, settings_.idleRpm, settings_.redlineRpm);
  const float follow = 1.0f - std::exp(-seconds / (shifting() ? revLag * 0.6f : revLag));
  rpm_ += (target - rpm_) * follow;
}

}  // namespace app
