#pragma once
// The truck's vehicle controller. It takes a drive command (throttle, steer, hand brake) and turns it
// into wheel torques and steer angles in each physics step:
//  - throttle in [-1, 1]: positive drives the driven wheels forward, negative backward, scaled by
//    engine power; a throttle against the direction of travel brakes all wheels instead;
//  - steer in [-1, 1] scales the steer angle of the steered wheels (negative left, positive right);
//  - the hand brake puts the full brake power on the driven wheels (and takes their drive away);
//  - above top speed the drive is cut and the wheels brake the truck back.
// It drives the wheels (platform/physics Wheel) found under its object when it starts.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"

namespace physics {
class RigidBody;
class Wheel;
}  // namespace physics

namespace kit {

class VehicleDrive final : public engine::Component {
 public:
  float enginePower = 3000.0f;       // drive torque on each driven wheel at full throttle, N m
  float topSpeed = 20.0f;            // m/s (72 km/h), forward and backward
  float brakePower = 6000.0f;        // brake torque on a wheel at full braking, N m
  float maxSteerAngle = 32.0f;       // steer angle at full steer, degrees
  float rollingResistance = 800.0f;  // brake torque on each wheel while coasting, N m

  // Sets the drive command; it holds until the next one.
  void drive(float throttle, float steer, bool handBrake);
  float throttle() const { return throttle_; }
  float steer() const { return steer_; }
  bool handBrake() const { return handBrake_; }

  // Speed along the truck's forward axis, m/s (negative while reversing).
  float forwardSpeed() const;
  const std::vector<engine::Handle<physics::Wheel>>& wheels() const { return wheels_; }

  void onStart() override;
  void onPhysicsStep() override;

  static void describe(engine::TypeBuilder<VehicleDrive>& t);

 private:
  float throttle_ = 0.0f;
  float steer_ = 0.0f;
  bool handBrake_ = false;
  engine::Handle<physics::RigidBody> body_;
  std::vector<engine::Handle<physics::Wheel>> wheels_;
};

}  // namespace kit
