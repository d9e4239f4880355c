/*
 * Turns the set of held key names into calls on the level's driving parts, once a frame. apply
 * compares this frame's keys with the flags kept from the last one, so letting go is sent once and
 * the horn sounds once per press. With a live driver input it works that, trying the on-screen
 * wheel before the steer actions; without one it drives the truck directly.
 */
#include "app/window/core/KeyboardDriver.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "driving/InputSystem.h"
#include "platform/engine/World.h"
#include "platform/kit/ForkPlatform.h"
#include "platform/kit/HornUnit.h"
#include "platform/kit/SteerDial.h"
#include "platform/kit/VehicleDrive.h"

namespace app {

void KeyboardDriver::setKey(std::string_view name, bool down) {
  if (down) {
    held_.insert(std::string(name));
  } else if (auto it = held_.find(name); it != held_.end()) {
    held_.erase(it);
  }
}

bool KeyboardDriver::any(std::initializer_list<std::string_view> names) const {
  for (std::string_view name : names)
    if (held_.find(name) != held_.end()) return true;
  return false;
}

// True means the wheel answers for steering and apply must leave the steer actions alone, even
// while a finger holds the wheel and the keys do nothing to it.
bool KeyboardDriver::turnWheel(engine::World& world, bool steer, bool right) {
  engine::SteerDial* wheel = world.findFirst<engine::SteerDial>();
  if (!wheel || !wheel->isLive()) {
    wheelHeld_ = false;
    return false;
  }
  if (!steer) {
    if (wheelHeld_) wheel->release();
    wheelHeld_ = false;
    return true;
  }
  auto grip = [this] {
    float a = glm::radians(wheelPointer_);
    return glm::vec2(std::sin(a), std::cos(a)) * wheelGrip;
  };
  if (!wheelHeld_) {
    if (wheel->held()) return true;  // a finger or the mouse has it
    wheelPointer_ = 0.0f;
    wheelHeld_ = wheel->press(grip());
    wheel->drag(grip());
    if (!wheelHeld_) return true;
  }
  // The finger moves by as many degrees as the wheel should turn: a frame of 0.02 s gives 10.8
  // degrees, or less where the limit is nearer.
  float turn = wheelTurnSpeed * world.time().deltaTime;
  float limit = std::max(wheel->maximumAngle, 0.0f);
  float next = std::clamp(wheel->angle() + (right ? turn : -turn), -limit, limit);
  wheelPointer_ += next - wheel->angle();
  wheel->drag(grip());
  return true;
}

void KeyboardDriver::apply(engine::World& world) {
  // Keys nobody holds, and none held last frame: nothing to give or take back.
  if (held_.empty() && !throttling_ && !steering_ && !wheelHeld_ && !braking_ && !raising_ && !lowering_ &&
      !horn_)
    return;
  const bool forward = any({"up", "w"});
  const bool back = any({"down", "s"});
  const bool left = any({"left", "a"});
  const bool right = any({"right", "d"});
  const bool brake = any({"space"});
  // Opposite keys cancel out: with both down there is no throttle, and one given last frame is
  // released.
  const bool throttle = forward != back;
  const bool steer = left != right;

  InputSystem* driver = world.findFirst<InputSystem>();
  if (driver && driver->isLive()) {
    if (throttle) {
      // Exactly one of the two keys is down here, so back alone tells which direction is wanted.
      if (driver->reverse() != back) driver->ToggleReversing();
      driver->Throttle();
    } else if (throttling_) {
      driver->ThrottleRelease();
    }
    if (!turnWheel(world, steer, right)) {
      if (steer) {
        driver->Steer(right);
      } else if (steering_) {
        driver->SteerRelease();
      }
    }
    if (brake != braking_) driver->Brake(brake);
  } else if (auto* truck = world.findFirst<engine::VehicleDrive>();
             truck && truck->isLive() &&
             (throttle || steer || brake || throttling_ || steering_ || braking_)) {
    // The flags from the last frame let one more call through after the keys go up, and its zeros
    // end the old command.
    truck->drive(throttle ? (forward ? 1.0f : -1.0f) : 0.0f, steer ? (right ? 1.0f : -1.0f) : 0.0f, brake);
  }
  throttling_ = throttle;
  steering_ = steer;
  braking_ = brake;

  const bool raise = any({"page up", "t"});
  const bool lower = any({"page down", "g"});
  if (auto* forks = world.findFirst<engine::ForkPlatform>(); forks && forks->isLive()) {
    if (raise != raising_) forks->raise(raise);
    if (lower != lowering_) forks->lower(lower);
  }
  raising_ = raise;
  lowering_ = lower;

  const bool horn = any({"h"});
  if (horn && !horn_) {
    if (auto* unit = world.findFirst<engine::HornUnit>(); unit && unit->isLive()) unit->sound();
  }
  horn_ = horn;
}

}  // namespace app
