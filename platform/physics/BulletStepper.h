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
  // Wall time spent in Bullet's own steps so far: the rest of the steps is this layer's work.
  double secondsInBullet() const { return secondsInBullet_; }
  // A body leaves the physics: it is drawn no more.
  void forget(BodyRecord& record);
  // The wheel's placement in its body object's frame after the last step.
  const Pose& wheelPose(WheelRecord& record);
  // Writes interpolating bodies' drawn placements, `alpha` of the way from the previous step's.
  void writeInterpolated(float alpha);

 private:
  // The bodies this step looks at: those awake after the last step and those marked since.
  void collectVisits();
  // Rotation lock, forces and torques, and the wheels' commands, for the coming step.
  void drive(BodyRecord& body, float dt);
  void afterStep();
  // One body after the step: its placement written, and listed to look at again unless it rests.
  void settle(BodyRecord& record);
  void readWheels(BodyRecord& body);

  BulletState& state_;
  BulletBuilder& builder_;
  BulletContacts& contacts_;
  // Interpolating bodies that moved in the last steps, and so have placements to draw between them.
  std::vector<BodyRecord*> drawn_;
  // Bodies looked at every step, in creation order: those awake after the last step, and kinematic
  // ones, vehicles, bodies with colliders that may move on them and bodies a parent may carry.
  std::vector<BodyRecord*> awake_;
  std::vector<BodyRecord*> visit_;  // this step's: awake_ and the bodies marked since
  long long steps_ = 0;
  double secondsInBullet_ = 0.0;
};

}  // namespace physics
