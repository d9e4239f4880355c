/*
 * Turns pointer movement round a centre into a clamped wheel angle. A press sets the reference
 * direction, each drag adds the turn since the last known direction, and a release lets onFrame()
 * wind the angle back to zero.
 */
#include "platform/kit/SteerDial.h"

#include <cmath>

#include "platform/engine/MathUtil.h"
#include "platform/engine/World.h"

namespace kit {

namespace {

// Closer to the centre than this the pointer's direction says nothing.
constexpr float deadRadius = 1e-3f;

// The pointer's direction, clockwise from straight up, in degrees.
float clockwiseAngle(const glm::vec2& fromCentre) {
  // With x first, up (0, 1) gives 0 degrees and right (1, 0) gives 90; y must grow upward.
  return glm::degrees(std::atan2(fromCentre.x, fromCentre.y));
}

}  // namespace

float SteerDial::value() const {
  // Written as a negated comparison so that NaN also gives 0. At the default 450 degrees, an angle
  // of 225 gives 0.5.
  if (!(maximumAngle > 0.0f)) return 0.0f;
  return engine::MathUtil::clamp(angle_ / maximumAngle, -1.0f, 1.0f);
}

bool SteerDial::press(const glm::vec2& fromCentre) {
  if (held_ || !isLive()) return false;
  held_ = true;
  knowsPointer_ = false;
  drag(fromCentre);
  return true;
}

bool SteerDial::drag(const glm::vec2& fromCentre) {
  if (!held_) return false;
  if (!std::isfinite(fromCentre.x) || !std::isfinite(fromCentre.y) || glm::length(fromCentre) < deadRadius) {
    // The wheel stays held and keeps the last good direction, from which the next usable position
    // is measured.
    return true;
  }
  const float now = clockwiseAngle(fromCentre);
  // The first usable direction only sets the reference, so the wheel does not jump to where it was
  // grabbed.
  if (!knowsPointer_) {
    knowsPointer_ = true;
    pointerAngle_ = now;
    return true;
  }
  const float limit = maximumAngle > 0.0f ? maximumAngle : 0.0f;
  angle_ =
      engine::MathUtil::clamp(angle_ + engine::MathUtil::shortestTurn(pointerAngle_, now), -limit, limit);
  pointerAngle_ = now;
  return true;
}

bool SteerDial::release() {
  if (!held_) return false;
  held_ = false;
  return true;
}

void SteerDial::onFrame() {
  if (held_) return;
  // A negative speed counts as 0 and leaves the wheel where it is. At the defaults, full lock
  // returns in 450 / 600 = 0.75 seconds.
  angle_ =
      engine::MathUtil::stepTowards(angle_, 0.0f, std::fmax(returnSpeed, 0.0f) * world().time().frameTime);
}

void SteerDial::describe(engine::TypeBuilder<SteerDial>& t) {
  t.name("SteerDial");
  t.about(
      "The on-screen steering wheel: the player turns it by dragging round its centre, and it springs back "
      "to straight ahead when let go.");
  t.field("maximumAngle", &SteerDial::maximumAngle);
  t.field("returnSpeed", &SteerDial::returnSpeed);
  // The rectangle's kind comes with the on-screen controls' registration.
  if (t.registry().findKind<ui::ScreenRect>()) t.field("rect", &SteerDial::rect);
}

}  // namespace kit
