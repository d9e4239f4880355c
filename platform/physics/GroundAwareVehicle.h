#pragma once
// Internal to platform/physics: Bullet's raycast vehicle, told what each wheel really stands on.
// Bullet's own vehicle always puts a fixed dummy body under its wheels; with the real body the tyre
// friction sees the ground's motion (a braked truck on a moving platform is carried) and the hit
// collider is known (the "Road" tag of skid marks).

#include <vector>

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

namespace physics {

// Casts the wheel rays, skipping trigger volumes and the bodies in `ignored` (the vehicle itself and
// the bodies jointed to it), and records what each wheel's ray hit in wheel order.
class WheelRaycaster final : public btVehicleRaycaster {
 public:
  struct Hit {
    const btCollisionObject* object = nullptr;
    int childIndex = -1;  // child of a compound shape, or -1
  };

  explicit WheelRaycaster(btDynamicsWorld& world) : world_(world) {}

  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

  // Called before each vehicle update: the next ray belongs to wheel 0.
  void beginPass(int wheelCount) {
    next_ = 0;
    hits_.assign(static_cast<std::size_t>(wheelCount), Hit{});
  }
  const std::vector<Hit>& hits() const { return hits_; }
  std::vector<const btCollisionObject*>& ignored() { return ignored_; }

 private:
  btDynamicsWorld& world_;
  std::vector<Hit> hits_;
  std::vector<const btCollisionObject*> ignored_;
  std::size_t next_ = 0;
};

class GroundAwareVehicle final : public btRaycastVehicle {
 public:
  GroundAwareVehicle(const btVehicleTuning& tuning, btRigidBody* chassis, WheelRaycaster& raycaster)
      : btRaycastVehicle(tuning, chassis, &raycaster), raycaster_(raycaster) {}

  void updateVehicle(btScalar step) override {
    raycaster_.beginPass(getNumWheels());
    btRaycastVehicle::updateVehicle(step);
  }
  void updateFriction(btScalar timeStep) override;

 private:
  WheelRaycaster& raycaster_;
};

}  // namespace physics
