#pragma once
// Internal to platform/physics: the Bullet world of one physics scene and its records, which the
// scene's builder, stepper and contacts share (BulletScene owns them all).

#include <memory>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BodyMarks.h"
#include "platform/physics/BulletRecords.h"
#include "platform/physics/RecordList.h"
#include "platform/physics/SharedShapes.h"

namespace physics {

// Bullet's world, with its list of moving bodies (dynamic and kinematic) open to the stepper: after a
// step, the stepper finds the bodies Bullet woke by reading their state there.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  const btAlignedObjectArray<btRigidBody*>& movingBodies() const { return m_nonStaticRigidBodies; }
};

struct BulletState {
  BulletState();
  ~BulletState();  // where the records' vehicles are complete types
  BulletState(const BulletState&) = delete;
  BulletState& operator=(const BulletState&) = delete;

  std::unique_ptr<btDefaultCollisionConfiguration> configuration;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btBroadphaseInterface> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<DynamicsWorld> dynamics;
  // The shape of every body without a solid collider: touches nothing.
  btCompoundShape noShape{false};

  // In creation order, so that every run builds and steps the same way.
  RecordList<BodyRecord> bodies;
  RecordList<ColliderRecord> colliders;
  RecordList<WheelRecord> wheels;
  RecordList<JointRecord> joints;
  BodyMarks marks;  // one a body
  SharedShapes shapes;
};

}  // namespace physics
