#pragma once
// Internal to platform/physics: turns the physics components into Bullet objects and keeps those in
// step with the scene. Bodies, colliders, wheels and joints added, removed or changed are built
// (again) at the next step, fixed colliders before bodies; then each placement that game code moved
// is taken over: a dynamic body placed by code is teleported, a kinematic one moves there, colliders
// carried on a body and fixed colliders follow their objects.

#include <cstdint>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletRecords.h"
#include "platform/physics/RecordList.h"

namespace engine {
class Component;
}  // namespace engine

namespace physics {

class BulletContacts;
struct BulletState;

class BulletBuilder {
 public:
  BulletBuilder(BulletState& state, BulletContacts& contacts) : state_(state), contacts_(contacts) {}
  BulletBuilder(const BulletBuilder&) = delete;
  BulletBuilder& operator=(const BulletBuilder&) = delete;

  BodyRecord& addBody(RigidBody& body);
  void removeBody(BodyRecord& record);
  void bodySettingsChanged(BodyRecord& record);

  ColliderRecord& addCollider(PhysicsCollider& collider);
  void removeCollider(ColliderRecord& record);
  void colliderShapeChanged(ColliderRecord& record);
  void colliderTriggerChanged() { triggerFlagsSet_ = true; }

  WheelRecord& addWheel(Wheel& wheel);
  void removeWheel(WheelRecord& record);
  void wheelSettingsChanged(WheelRecord& record);

  JointRecord& addJoint(Joint& joint);
  void removeJoint(JointRecord& record);
  void jointSettingsChanged(JointRecord& record);

  // Builds what changed since the last step (colliders that changed kind included).
  void update();
  // Takes over the placements that game code changed since the last step: of `bodies` (the bodies
  // the step looks at, see BulletStepper), and of fixed colliders and trigger volumes.
  void followScene(const std::vector<BodyRecord*>& bodies);
  // Takes every Bullet object out of the world and unlinks the components from their records.
  void takeDown();

 private:
  void build();
  void buildBody(BodyRecord& body);
  void applyBodySettings(BodyRecord& body);
  void updateMass(BodyRecord& body);
  // Gives the body the form its solid colliders call for (see BodyRecord::compound).
  void reshape(BodyRecord& body);
  template <class R, class C>
  static R& newRecord(RecordList<R>& records, C& component);
  template <class R>
  static void forgetRecord(RecordList<R>& records, R& record);
  static BodyRecord* bodyAbove(const engine::Component& component);
  // The collider's centre, scaled with its object, as a placement in the object's frame.
  static Pose shapeCentre(const PhysicsCollider& collider);
  // Where a trigger volume is: on its body as the body is now, or where its object is.
  static Pose triggerPose(const ColliderRecord& record);
  // Cached contact points and algorithms of the body's pairs go (its shape or frame changed).
  void dropCachedContacts(btRigidBody& body);
  void attachCollider(ColliderRecord& record);
  void detachCollider(ColliderRecord& record);
  void attachWheel(WheelRecord& record);
  void detachWheel(WheelRecord& record);
  void rebuildVehicle(BodyRecord& body);
  void dropVehicle(BodyRecord& body);
  void buildJoint(JointRecord& joint);
  void dropJoint(JointRecord& joint);
  void dropJointsOf(const BodyRecord& body);
  void followPlacement(BodyRecord& body);
  void followCarried(BodyRecord& body);

  BulletState& state_;
  BulletContacts& contacts_;
  // The colliders with an object of their own (fixed ones and trigger volumes), in creation order;
  // made again by each build.
  std::vector<ColliderRecord*> standalone_;
  bool structureDirty_ = false;
  std::uint64_t bodySerial_ = 0;  // the last body's (BodyRecord::serial)
  bool triggerFlagsSet_ = false;
  bool ownersChanged_ = false;
};

}  // namespace physics
