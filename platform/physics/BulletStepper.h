#pragma once
// Internal to platform/physics: one physics step. What changed is built and game code's placements
// are taken over (BulletBuilder); forces, torques and the wheels' steer, motor and brake are applied;
// Bullet takes one fixed step; placements are written back (interpolating bodies keep the last two,
// to be drawn between them) and wheel contacts read; then the contacts' events go out.

#include <vector>

#include "platform/physics/BulletRecords.h"

namespace engine {
class World;
}  // namespace engine

namespace physics {

class BulletBuilder;
class BulletContacts;
struct BulletState;

class BulletStepper {
 public:
  BulletStepper(BulletState& state, BulletBuilder& builder, BulletContacts& contacts)
      : state_(state), builder_(builder), contacts_(contacts) {}
  BulletStepper(const BulletStepper&) = delete;
  BulletStepper& operator=(const BulletStepper&) = delete;

  // One physics step of `dt` seconds, trigger and collision events included.
  void step(engine::World& world, float dt);
  long long stepCount() const { return steps_; }
  // A body leaves the physics: it is drawn no more.
  void forget(BodyRecord& record);
  // The wheel's placement in its body object's frame after the last step.
  const Pose& wheelPose(WheelRecord& record);
  // Writes interpolating bodies' drawn placements, `alpha` of the way from the previous step's.
  void writeInterpolated(float alpha);

 private:
  // Rotation lock, forces and torques, and the wheels' commands, for the coming step.
  void drive(BodyRecord& body, float dt);
  void afterStep();
  void readWheels(BodyRecord& body);

  BulletState& state_;
  BulletBuilder& builder_;
  BulletContacts& contacts_;
  // Interpolating bodies that moved in the last steps, and so have placements to draw between them.
  std::vector<BodyRecord*> drawn_;
  long long steps_ = 0;
};

}  // namespace physics
