/*
 * Turns the last drive command into motor torque, brake torque and steer angle for the wheels. The
 * command is only stored when given; each physics step reads it with the current forward speed,
 * picks braking, driving or coasting, adds overspeed braking and then writes the result to the
 * wheels. The wheels are collected once at start, so ones added later are not driven.
 */
#include "platform/kit/VehicleDrive.h"

#include <cmath>

#include "platform/engine/MathUtil.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Wheel.h"

namespace kit {

namespace {

// Below this speed a throttle never counts as "against the direction of travel".
constexpr float standstill = 0.5f;
// The drive fades out over the last metre per second below top speed.
constexpr float topSpeedFade = 1.0f;

}  // namespace

void VehicleDrive::drive(float throttle, float steer, bool handBrake) {
  // NaN or infinite input becomes 0 before the clamp, so it can't reach the torques.
  throttle_ = engine::MathUtil::clamp(std::isfinite(throttle) ? throttle : 0.0f, -1.0f, 1.0f);
  steer_ = engine::MathUtil::clamp(std::isfinite(steer) ? steer : 0.0f, -1.0f, 1.0f);
  handBrake_ = handBrake;
}

float VehicleDrive::forwardSpeed() const {
  // Looks the body up directly while the handle is empty, so the speed can be read before onStart.
  physics::RigidBody* body = body_.get() ? body_.get() : component<physics::RigidBody>();
  return body ? glm::dot(body->velocity(), transform().forward()) : 0.0f;
}

void VehicleDrive::onStart() {
  body_ = engine::Handle<physics::RigidBody>(component<physics::RigidBody>());
  wheels_ = physics::findWheels(object());
}

void VehicleDrive::onPhysicsStep() {
  const float speed = forwardSpeed();
  float driveTorque = 0.0f;
  float brakeTorque = 0.0f;
  if (throttle_ != 0.0f && std::abs(speed) > standstill && speed * throttle_ < 0.0f) {
    brakeTorque = std::abs(throttle_) * brakePower;
  } else if (throttle_ != 0.0f) {
    // At a top speed of 20, full drive lasts up to 19 m/s, 19.5 leaves half of it and 20 none.
    float headroom = engine::MathUtil::clamp((topSpeed - std::abs(speed)) / topSpeedFade, 0.0f, 1.0f);
    driveTorque = throttle_ * enginePower * headroom;
  } else {
    brakeTorque = rollingResistance;
  }
  // Downhill or pushed past top speed: brake it back.
  if (std::abs(speed) > topSpeed + topSpeedFade) {
    // Braking starts at 21 m/s with the default top speed and grows by a quarter of brakePower per
    // m/s: at 23, over is 2 and the torque 3000; from 25 it is the full 6000. The larger torque
    // wins, so this never weakens the player's own braking.
    float over = (std::abs(speed) - topSpeed - topSpeedFade) / topSpeedFade;
    brakeTorque = std::max(brakeTorque, brakePower * glm::clamp(over * 0.25f, 0.0f, 1.0f));
  }
  for (const engine::Handle<physics::Wheel>& handle : wheels_) {
    physics::Wheel* wheel = handle.get();
    if (!wheel) continue;
    if (wheel->steered()) wheel->setSteerAngle(steer_ * maxSteerAngle);
    // The hand brake replaces the torques on driven wheels; the others keep the computed brake
    // torque.
    if (wheel->driven()) {
      wheel->setMotorTorque(handBrake_ ? 0.0f : driveTorque);
      wheel->setBrakeTorque(handBrake_ ? brakePower : brakeTorque);
    } else {
      wheel->setMotorTorque(0.0f);
      wheel->setBrakeTorque(brakeTorque);
    }
  }
}

void VehicleDrive::describe(engine::TypeBuilder<VehicleDrive>& t) {
  t.name("VehicleDrive");
  t.about(
      "The truck's vehicle controller: turns throttle, steering and hand brake into its wheels' drive, "
      "brakes and steer angles, within its engine power and top speed.");
  t.field("enginePower", &VehicleDrive::enginePower);
  t.field("topSpeed", &VehicleDrive::topSpeed);
  t.field("brakePower", &VehicleDrive::brakePower);
  t.field("maxSteerAngle", &VehicleDrive::maxSteerAngle);
  t.field("rollingResistance", &VehicleDrive::rollingResistance);
}

}  // namespace kit
