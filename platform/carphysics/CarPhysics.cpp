/*
 * Carries the player's controls to the wheels in two stages. setPlayerInput stores cleaned values,
 * onFrame copies them into the public input fields or writes the holding values instead, and
 * onPhysicsStep turns those fields into torques and steering angles. onStart must run first to
 * fill the body and wheel handles; without a body the speed simply reads 0, and wheels that are
 * gone are skipped.
 */
#include "platform/carphysics/CarPhysics.h"

#include <cmath>

#include "platform/engine/MathUtil.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Wheel.h"

namespace carphysics {

namespace {
// Clamping alone does not reliably stop NaN, since every ordering comparison with it is false.
// Infinity becomes 0 as well, not the nearer limit.
float finiteOr0(float v) {
  return std::isfinite(v) ? v : 0.0f;
}
}  // namespace

void CarPhysics::setPlayerInput(float throttle, float brake, float steer, float handbrake) {
  playerThrottle_ = engine::MathUtil::clamp(finiteOr0(throttle), -1.0f, 1.0f);
  playerBrake_ = glm::clamp(finiteOr0(brake), 0.0f, 1.0f);
  playerSteer_ = engine::MathUtil::clamp(finiteOr0(steer), -1.0f, 1.0f);
  playerHandbrake_ = glm::clamp(finiteOr0(handbrake), 0.0f, 1.0f);
}

float CarPhysics::forwardSpeed() const {
  const physics::RigidBody* body = body_.get();
  return body ? glm::dot(body->velocity(), transform().forward()) : 0.0f;
}

float CarPhysics::enginePitch() const {
  if (!engineRunning) return 0.0f;
  // The absolute speed makes reversing raise the pitch too. At 15 m/s with topSpeed 30 the share
  // is 0.5, so pitches of 0.5 and 2.0 give 1.25. A topSpeed of 0 or less skips the division and
  // keeps the lowest pitch.
  float share = topSpeed > 0.0f ? glm::clamp(std::abs(forwardSpeed()) / topSpeed, 0.0f, 1.0f) : 0.0f;
  return engine::MathUtil::lerp(minEnginePitch, maxEnginePitch, share);
}

void CarPhysics::onStart() {
  body_ = engine::Handle<physics::RigidBody>(component<physics::RigidBody>());
  wheels_ = physics::findWheels(object());
}

void CarPhysics::onFrame() {
  if (playerControl) {
    // All four input fields are overwritten here, so a value set on them from outside lasts only
    // until the next frame while player control is on.
    throttleInput = playerThrottle_;
    brakeInput = playerBrake_;
    steerInput = playerSteer_;
    handbrakeInput = playerHandbrake_;
  } else {
    throttleInput = 0.0f;
    brakeInput = 0.0f;
    handbrakeInput = 1.0f;
  }
}

void CarPhysics::onPhysicsStep() {
  // Cleaned again because the input fields are public and registered, so they can be written
  // without passing through setPlayerInput.
  const float throttle = engine::MathUtil::clamp(finiteOr0(throttleInput), -1.0f, 1.0f);
  const float brake = glm::clamp(finiteOr0(brakeInput), 0.0f, 1.0f);
  const float handbrake = glm::clamp(finiteOr0(handbrakeInput), 0.0f, 1.0f);
  const float steer = engine::MathUtil::clamp(finiteOr0(steerInput), -1.0f, 1.0f);
  // The limit uses the absolute speed, so it holds in reverse as well.
  const bool belowTop = std::abs(forwardSpeed()) < topSpeed;
  const float drive = engineRunning && belowTop ? throttle * maxMotorTorque : 0.0f;
  for (const engine::Handle<physics::Wheel>& handle : wheels_) {
    physics::Wheel* wheel = handle.get();
    if (!wheel) continue;
    if (wheel->steered()) wheel->setSteerAngle(steer * maxSteerAngle);
    float brakeTorque = brake * maxBrakeTorque;
    float motorTorque = 0.0f;
    if (wheel->driven()) {
      // The stronger brake wins; the two are not added. Half brake (750) with a full hand brake
      // (3000) gives 3000 on a driven wheel, while an undriven wheel gets just the 750.
      brakeTorque = std::max(brakeTorque, handbrake * maxHandbrakeTorque);
      // Bullet ignores a wheel's brake while it has drive, so a pulled hand brake takes the drive away.
      motorTorque = handbrake > 0.0f ? 0.0f : drive;
    }
    wheel->setMotorTorque(motorTorque);
    wheel->setBrakeTorque(brakeTorque);
  }
}

void CarPhysics::describe(engine::TypeBuilder<CarPhysics>& t) {
  t.name("CarPhysics");
  t.about(
      "The car-physics package's player car: drives its wheels from the player's controls, or holds the car "
      "while player control is off; its panel stops, starts and revs the engine.");
  t.field("maxMotorTorque", &CarPhysics::maxMotorTorque);
  t.field("maxBrakeTorque", &CarPhysics::maxBrakeTorque);
  t.field("maxHandbrakeTorque", &CarPhysics::maxHandbrakeTorque);
  t.field("maxSteerAngle", &CarPhysics::maxSteerAngle);
  t.field("topSpeed", &CarPhysics::topSpeed);
  t.field("maxEnginePitch", &CarPhysics::maxEnginePitch);
  t.field("minEnginePitch", &CarPhysics::minEnginePitch);
  t.field("throttleInput", &CarPhysics::throttleInput);
  t.field("brakeInput", &CarPhysics::brakeInput);
  t.field("steerInput", &CarPhysics::steerInput);
  t.field("handbrakeInput", &CarPhysics::handbrakeInput);
  t.field("engineRunning", &CarPhysics::engineRunning);
  t.field("playerControl", &CarPhysics::playerControl);
  t.action("gazver", &CarPhysics::gazver);
  t.action("gazkes", &CarPhysics::gazkes);
  t.action("motordurdur", &CarPhysics::motordurdur);
  t.action("motorcalistir", &CarPhysics::motorcalistir);
}

}  // namespace carphysics
