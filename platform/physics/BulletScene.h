#pragma once
// Internal to platform/physics: the Bullet objects behind the physics components and the step that
// drives them. Only sources of platform/physics include this header (it needs Bullet's include path).
//
// The scene owns its Bullet world and records (BulletState) and three parts that work on them: the
// builder makes and keeps the Bullet objects in step with the components, the stepper runs each
// step and writes placements back, the contacts turn each step's contacts into events.

#include "platform/physics/BulletBuilder.h"
#include "platform/physics/BulletContacts.h"
#include "platform/physics/BulletRecords.h"
#include "platform/physics/BulletState.h"
#include "platform/physics/BulletStepper.h"
#include "platform/physics/Pose.h"

namespace engine {
class World;
}  // namespace engine

namespace physics {

class BulletScene {
 public:
  BulletScene() = default;
  BulletScene(const BulletScene&) = delete;
  BulletScene& operator=(const BulletScene&) = delete;
  ~BulletScene();

  btDiscreteDynamicsWorld& dynamics() { return *state_.dynamics; }
  long long stepCount() const { return stepper_.stepCount(); }
  double secondsInBullet() const { return stepper_.secondsInBullet(); }

  BodyRecord& addBody(RigidBody& body) { return builder_.addBody(body); }
  void removeBody(BodyRecord& record);
  // Mass, kinematic flag, centre of mass, damping, friction or rotation freeze changed.
  void bodySettingsChanged(BodyRecord& record) { builder_.bodySettingsChanged(record); }

  ColliderRecord& addCollider(PhysicsCollider& collider) { return builder_.addCollider(collider); }
  void removeCollider(ColliderRecord& record) { builder_.removeCollider(record); }
  void colliderShapeChanged(ColliderRecord& record) { builder_.colliderShapeChanged(record); }
  // Some collider's trigger flag was set: the next step looks for colliders that changed kind.
  void colliderTriggerChanged() { builder_.colliderTriggerChanged(); }

  WheelRecord& addWheel(Wheel& wheel) { return builder_.addWheel(wheel); }
  void removeWheel(WheelRecord& record) { builder_.removeWheel(record); }
  void wheelSettingsChanged(WheelRecord& record) { builder_.wheelSettingsChanged(record); }
  // The wheel's placement in its body object's frame after the last step.
  const Pose& wheelPose(WheelRecord& record) { return stepper_.wheelPose(record); }

  JointRecord& addJoint(Joint& joint) { return builder_.addJoint(joint); }
  void removeJoint(JointRecord& record) { builder_.removeJoint(record); }
  void jointSettingsChanged(JointRecord& record) { builder_.jointSettingsChanged(record); }

  // One physics step of `dt` seconds, trigger and collision events included.
  void step(engine::World& world, float dt) { stepper_.step(world, dt); }
  // While a collision enter is being delivered: how fast the two colliders met along the contact
  // normal, m/s; 0 otherwise.
  float impactSpeed() const { return contacts_.impactSpeed(); }
  // Writes interpolating bodies' drawn placements, `alpha` of the way from the previous step's.
  void writeInterpolated(float alpha) { stepper_.writeInterpolated(alpha); }

 private:
  BulletState state_;
  BulletContacts contacts_{state_};
  BulletBuilder builder_{state_, contacts_};
  BulletStepper stepper_{state_, builder_, contacts_};
};

}  // namespace physics
