#pragma once
// The driver's standing commands: what the player asks of the truck in one frame, from one device or
// from all of them together (the window's keyboard and pads; a recording's pad lines give them again).

#include <algorithm>
#include <cmath>

namespace kit {

struct DriveCommands {
  float forward = 0.0f;  // throttle, 0 .. 1 (a key held is 1, a trigger or pedal its travel)
  float back = 0.0f;     // brake, then reverse, 0 .. 1
  float steer = 0.0f;    // -1 full left .. 1 full right
  // The steer is where an axis stands (a stick, a wheel: the truck steers that far at once); else a
  // key's or button's direction, which the steering moves toward step by step.
  bool steerFromAxis = false;
  bool handBrake = false;
  bool forksUp = false;
  bool forksDown = false;
  bool horn = false;

  friend bool operator==(const DriveCommands&, const DriveCommands&) = default;

  // Adds another device's commands: the stronger of each pedal, the larger steer, any button held.
  DriveCommands& operator+=(const DriveCommands& other) {
    forward = std::max(forward, other.forward);
    back = std::max(back, other.back);
    if (std::abs(other.steer) > std::abs(steer)) {
      steer = other.steer;
      steerFromAxis = other.steerFromAxis;
    }
    handBrake = handBrake || other.handBrake;
    forksUp = forksUp || other.forksUp;
    forksDown = forksDown || other.forksDown;
    horn = horn || other.horn;
    return *this;
  }
};

}  // namespace kit
