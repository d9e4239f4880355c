#pragma once
// A rigid body: the object moves under physics (or, kinematic, where the game moves it). Colliders on
// the object and on its children (down to the next rigid body) make up its shape; wheels under it
// make it a vehicle. The body is built at the next physics step after it is enabled and removed when
// it is disabled, deactivated or destroyed.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/physics/PhysicsLink.h"

namespace physics {

struct BodyRecord;

class RigidBody final : public engine::Component {
 public:
  // Mass in kg; a kinematic body ignores it.
  float mass() const { return mass_; }
  void setMass(float kg);
  // A kinematic body does not fall or get pushed: it moves where movePosition / its placement says.
  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool kinematic);
  // Centre of mass in the object's local coordinates.
  const glm::vec3& centerOfMass() const { return centerOfMass_; }
  void setCenterOfMass(const glm::vec3& local);
  // Draws the object between the last two physics steps instead of at the last one.
  bool interpolate() const { return interpolate_; }
  void setInterpolate(bool interpolate) { interpolate_ = interpolate; }
  // Physics never turns a body whose rotation is frozen.
  bool lockRotation() const { return lockRotation_; }
  void setLockRotation(bool freeze);
  // Velocity damping per second, 0 to 1.
  float linearDamping() const { return linearDamping_; }
  void setLinearDamping(float damping);
  float angularDamping() const { return angularDamping_; }
  void setAngularDamping(float damping);
  // Surface friction of the body's colliders (Bullet multiplies the two sides' values).
  float friction() const { return friction_; }
  void setFriction(float friction);

  // Velocity of the centre of mass, m/s.
  glm::vec3 velocity() const;
  void setVelocity(const glm::vec3& velocity);
  // Angular velocity, degrees per second about each world axis.
  glm::vec3 angularVelocity() const;
  void setAngularVelocity(const glm::vec3& degreesPerSecond);
  // Velocity of the body at a world point.
  glm::vec3 pointVelocity(const glm::vec3& worldPoint) const;

  // Kinematic moves, carried out in the next physics step (bodies on the platform are carried).
  void movePosition(const glm::vec3& position);
  void moveRotation(const glm::quat& rotation);
  // The object's placement as the physics has it after the last step.
  glm::vec3 position() const;
  glm::quat rotation() const;

  // Force in newtons through the centre of mass, or at a world point, during the next step.
  void addForce(const glm::vec3& force);
  void addForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint);

  bool isSleeping() const;
  void wakeUp();

  void onSwitchOn() override;
  void onSwitchOff() override;

  static void describe(engine::TypeBuilder<RigidBody>& t);

 private:
  friend class BulletBuilder;
  friend class BulletStepper;

  // What every step reads, together.
  bool interpolate_ = false;
  bool lockRotation_ = false;
  bool hasMovePosition_ = false;
  bool hasMoveRotation_ = false;
  glm::vec3 force_{0.0f};  // held until the next step applies them
  glm::vec3 torque_{0.0f};
  glm::vec3 movePosition_{0.0f};
  glm::quat moveRotation_{1.0f, 0.0f, 0.0f, 0.0f};

  float mass_ = 1.0f;
  bool kinematic_ = false;
  glm::vec3 centerOfMass_{0.0f};
  float linearDamping_ = 0.0f;
  float angularDamping_ = 0.05f;
  float friction_ = 0.8f;
  // Held until the body is built.
  glm::vec3 velocity_{0.0f};
  glm::vec3 angularVelocity_{0.0f};

  PhysicsLink<BodyRecord> record_;
};

}  // namespace physics
