#pragma once
// Drives a car along a list of waypoints: steers toward the current one, holds a cruising speed
// (slower in sharp turns) and moves on to the next waypoint within reach. At the end of the list it
// starts again from the first (loop) or stops and holds the car.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeBuilder.h"

namespace physics {
class RigidBody;
class Wheel;
}  // namespace physics

namespace carphysics {

class AiCarDriver final : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Transform>> waypoints;
  float cruiseSpeed = 10.0f;   // m/s
  float reachDistance = 4.0f;  // a waypoint counts as reached this close (on the ground plane)
  bool loop = true;
  float maxMotorTorque = 500.0f;   // on each driven wheel, N m
  float maxBrakeTorque = 1500.0f;  // on each wheel, N m
  float maxSteerAngle = 30.0f;     // degrees

  // Index of the waypoint the car is heading for.
  int currentWaypoint = 0;
  // The last waypoint has been reached (never while looping).
  bool finished() const { return finished_; }

  void onStart() override;
  void onPhysicsStep() override;

  static void describe(engine::TypeBuilder<AiCarDriver>& t);

 private:
  bool finished_ = false;
  engine::Handle<physics::RigidBody> body_;
  std::vector<engine::Handle<physics::Wheel>> wheels_;
};

}  // namespace carphysics
