#pragma once
// The player car controller of the car-physics package. The player's controls come in through
// setPlayerInput; with player control on, each frame takes them as the car's inputs; with it off,
// each frame holds the car instead: throttle and brake 0, hand brake full (steering is left as it
// is). The inputs drive the Bullet wheels under the car in each physics step; with the engine off
// there is no drive. The engine sound's pitch rises with speed from its lowest value.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"

namespace physics {
class RigidBody;
class Wheel;
}  // namespace physics

namespace carphysics {

class CarPhysics final : public engine::Component {
 public:
  // Tuning, set with the car.
  float maxMotorTorque = 500.0f;       // on each driven wheel at full throttle, N m
  float maxBrakeTorque = 1500.0f;      // on each wheel at full brake, N m
  float maxHandbrakeTorque = 3000.0f;  // on each driven wheel at full hand brake, N m
  float maxSteerAngle = 30.0f;         // degrees at full steer
  float topSpeed = 30.0f;              // m/s; no drive above it
  float maxEnginePitch = 2.0f;         // engine-sound pitch at top speed

  // The car's inputs, in [0, 1] (steer and throttle in [-1, 1]).
  float throttleInput = 0.0f;
  float brakeInput = 0.0f;
  float steerInput = 0.0f;
  float handbrakeInput = 0.0f;
  bool engineRunning = true;
  bool playerControl = true;
  float minEnginePitch = 0.5f;  // lowest engine-sound pitch (standing still)

  // The player's controls, taken as the inputs each frame while player control is on.
  void setPlayerInput(float throttle, float brake, float steer, float handbrake);

  // Pitch for the engine sound: from minEnginePitch at rest to maxEnginePitch at top speed; 0 with
  // the engine off.
  float enginePitch() const;
  // Speed along the car's forward axis, m/s.
  float forwardSpeed() const;

  // The game's actions for the car's panel buttons (CarPanelActions.cpp): rev and ease off the
  // engine sound, stop and start the engine together with the player's control.
  void gazver();
  void gazkes();
  void motordurdur();
  void motorcalistir();

  void onStart() override;
  void onFrame() override;
  void onPhysicsStep() override;

  static void describe(engine::TypeBuilder<CarPhysics>& t);

 private:
  float playerThrottle_ = 0.0f;
  float playerBrake_ = 0.0f;
  float playerSteer_ = 0.0f;
  float playerHandbrake_ = 0.0f;
  engine::Handle<physics::RigidBody> body_;
  std::vector<engine::Handle<physics::Wheel>> wheels_;
};

}  // namespace carphysics
