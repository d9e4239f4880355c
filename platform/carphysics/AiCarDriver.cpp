/*
 * Steers one car along its waypoint list by setting wheel torques and steering angles, never the
 * body itself. onStart looks up the body and wheels once and keeps handles; onPhysicsStep then
 * picks the target, derives a steering share and a wanted speed from it, and turns the speed error
 * into drive or brake for each wheel. currentWaypoint and finished_ carry the progress from step
 * to step, and nothing here clears finished_ once it is set.
 */
#include "platform/carphysics/AiCarDriver.h"

#include <cmath>

#include "platform/engine/MathUtil.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Wheel.h"

namespace carphysics {

void AiCarDriver::onStart() {
  body_ = engine::Handle<physics::RigidBody>(component<physics::RigidBody>());
  wheels_ = physics::findWheels(object());
}

void AiCarDriver::onPhysicsStep() {
  const int count = static_cast<int>(waypoints.size());
  engine::Transform* target = nullptr;
  if (!finished_ && count > 0) {
    // The index is a public, registered field that can be set from outside, so it is brought back
    // into the list before it is used.
    currentWaypoint = engine::MathUtil::clamp(currentWaypoint, 0, count - 1);
    target = waypoints[static_cast<std::size_t>(currentWaypoint)].get();
    glm::vec3 toTarget = target ? target->position() - transform().position() : glm::vec3(0.0f);
    if (!target || glm::length(glm::vec2(toTarget.x, toTarget.z)) < reachDistance) {
      // Reached (or a waypoint that is gone): on to the next one.
      if (currentWaypoint + 1 < count) {
        ++currentWaypoint;
      } else if (loop) {
        currentWaypoint = 0;
      } else {
        finished_ = true;
      }
      // The new waypoint is used in this same step. If it is gone too, target is null, the car
      // brakes for this step, and the next step moves on again.
      target = finished_ ? nullptr : waypoints[static_cast<std::size_t>(currentWaypoint)].get();
    }
  }
  float steer = 0.0f;
  float wanted = 0.0f;
  if (target) {
    glm::vec3 local = transform().toLocal(target->position());
    float bearing = glm::degrees(std::atan2(local.x, local.z));
    // With maxSteerAngle 30, a target 15 degrees to the side gives steer 0.5, and a cruiseSpeed of
    // 10 then drops to 7.5.
    steer = engine::MathUtil::clamp(bearing / maxSteerAngle, -1.0f, 1.0f);
    // Half speed at full lock.
    wanted = cruiseSpeed * (1.0f - 0.5f * std::abs(steer));
  }
  const physics::RigidBody* body = body_.get();
  const float speed = body ? glm::dot(body->velocity(), transform().forward()) : 0.0f;
  // Drive fades out over the last 2 m/s below the wanted speed, and the brake fades in over 3 m/s
  // above it. At wanted 10, a speed of 9 gives half the motor torque and 11.5 gives half the brake
  // torque.
  const float drive = maxMotorTorque * engine::MathUtil::clamp((wanted - speed) / 2.0f, 0.0f, 1.0f);
  float brake = maxBrakeTorque * engine::MathUtil::clamp((speed - wanted) / 3.0f, 0.0f, 1.0f);
  if (!target) brake = maxBrakeTorque;  // nowhere to go: hold the car
  for (const engine::Handle<physics::Wheel>& handle : wheels_) {
    physics::Wheel* wheel = handle.get();
    if (!wheel) continue;
    if (wheel->steered()) wheel->setSteerAngle(steer * maxSteerAngle);
    // Bullet ignores a wheel's brake while it has drive.
    wheel->setMotorTorque(wheel->driven() && brake == 0.0f ? drive : 0.0f);
    wheel->setBrakeTorque(brake);
  }
}

void AiCarDriver::describe(engine::TypeBuilder<AiCarDriver>& t) {
  t.name("AiCarDriver");
  t.about("Drives a car round a list of waypoints at a cruising speed, looping or stopping at the end.");
  t.field("waypoints", &AiCarDriver::waypoints);
  t.field("cruiseSpeed", &AiCarDriver::cruiseSpeed);
  t.field("reachDistance", &AiCarDriver::reachDistance);
  t.field("loop", &AiCarDriver::loop);
  t.field("maxMotorTorque", &AiCarDriver::maxMotorTorque);
  t.field("maxBrakeTorque", &AiCarDriver::maxBrakeTorque);
  t.field("maxSteerAngle", &AiCarDriver::maxSteerAngle);
  t.field("currentWaypoint", &AiCarDriver::currentWaypoint);
}

}  // namespace carphysics
