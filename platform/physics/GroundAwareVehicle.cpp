/*
 * Finds what each wheel stands on and hands it to Bullet's tyre friction. In a vehicle update
 * Bullet casts one ray per wheel through the raycaster, which stores the hits by wheel index, and
 * then calls updateFriction, which reads them back. The hits stay until the next pass begins, so
 * the stepper can read them after the step.
 */
#include "platform/physics/GroundAwareVehicle.h"

#include <algorithm>

namespace physics {

namespace {

struct WheelRayCallback final : btCollisionWorld::ClosestRayResultCallback {
  WheelRayCallback(const btVector3& from, const btVector3& to,
                   const std::vector<const btCollisionObject*>& ignored)
      : ClosestRayResultCallback(from, to), ignored_(ignored) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // Trigger volumes have no contact response, so a wheel's ray passes through them.
    if (!object->hasContactResponse()) return false;
    if (std::find(ignored_.begin(), ignored_.end(), object) != ignored_.end()) return false;
    return ClosestRayResultCallback::needsCollision(proxy);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    // For a compound shape Bullet reports the child's index as the triangle index.
    childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    // Bullet reports a hit only if it is no farther than the closest so far, so the last call
    // leaves the closest hit's child.
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
  }

  const std::vector<const btCollisionObject*>& ignored_;
  int childIndex = -1;
};

}  // namespace

void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
  WheelRayCallback callback(from, to, ignored_);
  world_.rayTest(from, to, callback);
  Hit hit;
  if (callback.hasHit()) {
    result.m_hitPointInWorld = callback.m_hitPointWorld;
    result.m_hitNormalInWorld = callback.m_hitNormalWorld;
    result.m_hitNormalInWorld.normalize();
    result.m_distFraction = callback.m_closestHitFraction;
    hit.object = callback.m_collisionObject;
    hit.childIndex = callback.childIndex;
  }
  // A miss is stored too, as an empty hit, and still advances the count; otherwise the hits of
  // later wheels would land on the wrong index.
  if (next_ < hits_.size()) hits_[next_] = hit;
  ++next_;
  // Null tells Bullet that the wheel is off the ground.
  return const_cast<btCollisionObject*>(hit.object);
}

void GroundAwareVehicle::updateFriction(btScalar timeStep) {
  const std::vector<WheelRaycaster::Hit>& hits = raycaster_.hits();
  for (int i = 0; i < getNumWheels(); ++i) {
    btWheelInfo& wheel = m_wheelInfo[i];
    // A wheel in contact has a hit object, which upcast needs because it reads the object's type.
    if (!wheel.m_raycastInfo.m_isInContact || static_cast<std::size_t>(i) >= hits.size()) continue;
    // Only a rigid body can stand in for the dummy: Bullet's friction code treats it as one.
    if (const btRigidBody* ground = btRigidBody::upcast(hits[static_cast<std::size_t>(i)].object)) {
      wheel.m_raycastInfo.m_groundObject = const_cast<btRigidBody*>(ground);
    }
  }
  // Runs last because it takes the ground's velocity from the objects set above.
  btRaycastVehicle::updateFriction(timeStep);
}

}  // namespace physics
