#pragma once
// A wheel under a rigid body: a ray from the wheel down along the body's -y finds the ground; a spring
// holds the body up and tyre friction drives, brakes and steers it. The object of the component marks
// the wheel's centre with the spring at rest. Vehicle controllers find wheels by their roles
// (steered, driven) and command them with motor torque, brake torque and steer angle.

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/physics/PhysicsLink.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace physics {

class RigidBody;
struct WheelRecord;

// The wheel's contact with the ground after the last physics step.
struct GroundContact {
  engine::Handle<engine::Collider> collider;  // what the wheel stands on
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec3 forwardDir{0.0f, 0.0f, 1.0f};   // the tyre's rolling direction on the ground
  glm::vec3 sidewaysDir{1.0f, 0.0f, 0.0f};  // the tyre's axle direction on the ground (to its right)
  float force = 0.0f;                       // spring force, newtons
  // The tyre's lateral slip: sideways speed over rolling speed (the latter at least 1 m/s); positive
  // when the tyre slides toward its right.
  float sidewaysSlip = 0.0f;
};

class Wheel final : public engine::Component {
 public:
  float radius() const { return radius_; }
  void setRadius(float metres);
  // Spring length at rest; the wheel can drop this far below and rise this far above its object.
  float suspensionDistance() const { return suspensionDistance_; }
  void setSuspensionDistance(float metres);
  // Spring stiffness and damping per kg of the body (Bullet's tuning units).
  float suspensionStiffness() const { return suspensionStiffness_; }
  void setSuspensionStiffness(float stiffness);
  float suspensionDamping() const { return suspensionDamping_; }
  void setSuspensionDamping(float damping);
  // Tyre grip: the friction force is at most this times the spring force.
  float friction() const { return friction_; }
  void setFriction(float friction);

  // Roles for vehicle controllers: steered wheels take the steer angle, driven ones the drive torque.
  bool steered() const { return steered_; }
  void setSteered(bool steered) { steered_ = steered; }
  bool driven() const { return driven_; }
  void setDriven(bool driven) { driven_ = driven; }

  // Commands, applied in each physics step until changed. Torques in newton-metres, angle in degrees
  // (positive turns the wheel's front to the right).
  float motorTorque() const { return motorTorque_; }
  void setMotorTorque(float torque) { motorTorque_ = torque; }
  float brakeTorque() const { return brakeTorque_; }
  void setBrakeTorque(float torque) { brakeTorque_ = torque < 0.0f ? 0.0f : torque; }
  float steerAngle() const { return steerAngle_; }
  void setSteerAngle(float degrees) { steerAngle_ = degrees; }

  // Touching the ground after the last step.
  bool isGrounded() const;
  // The ground contact; false (and `hit` untouched) while the wheel is in the air.
  bool groundHit(GroundContact& hit) const;
  // Lateral slip of the tyre, 0 without ground contact.
  float sidewaysSlip() const;
  // Where the wheel is drawn: its centre and rotation (steer and roll included), following the
  // body's drawn placement.
  void pose(glm::vec3& position, glm::quat& rotation) const;
  // The body the wheel belongs to (before the first step: the one it will belong to), or nullptr.
  RigidBody* body() const;

  void onSwitchOn() override;
  void onSwitchOff() override;

  static void describe(engine::TypeBuilder<Wheel>& t);

 private:
  friend class BulletBuilder;
  friend class BulletStepper;

  float radius_ = 0.5f;
  float suspensionDistance_ = 0.3f;
  float suspensionStiffness_ = 30.0f;
  float suspensionDamping_ = 4.0f;
  float friction_ = 1.5f;
  bool steered_ = false;
  bool driven_ = false;
  float motorTorque_ = 0.0f;
  float brakeTorque_ = 0.0f;
  float steerAngle_ = 0.0f;
  PhysicsLink<WheelRecord> record_;
};

// Every wheel under `object` (its own included), in hierarchy order.
std::vector<engine::Handle<Wheel>> findWheels(const engine::SceneObject& object);

}  // namespace physics
