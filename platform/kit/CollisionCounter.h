#pragma once
// Counts the player's crashes into "TotalCollisions". On the truck's root: a collision that jolts the
// truck's velocity by at least `minImpactSpeed` within a fifth of a second counts once. A crash is
// measured on the truck itself because contact normals are a poor guide when a thin part (a fork
// tine) digs into a wall. What never counts: the ground any of the truck's wheels stands on,
// colliders tagged "Road", and the truck's own parts (its object and everything under it). Several
// of the truck's boxes meeting one wall make one crash: hits within `minInterval` of a counted one
// are part of it.

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

namespace kit {

class CollisionCounter : public engine::Component {
 public:
  float minImpactSpeed = 2.0f;  // m/s of velocity change; brushing a wall or nudging a box is less
  float minInterval = 0.5f;     // seconds after a counted crash in which further hits belong to it

  // Crashes counted by this component since its scene began.
  int counted() const { return counted_; }
  // Every knock the truck took (counted or not, the same exemptions), for its sound: how many so far
  // and how fast the last one met the truck, m/s along the contact.
  int knocks() const { return knocks_; }
  float lastKnockSpeed() const { return lastKnockSpeed_; }

  void onPhysicsStep() override;
  void onCollisionBegin(engine::Collider& other) override;

  static void describe(engine::TypeBuilder<CollisionCounter>& t);

 private:
  bool isExempt(const engine::Collider& other) const;
  // Counts the crash being watched once the truck's velocity has changed enough.
  void judge(const glm::vec3& velocity);

  int counted_ = 0;
  int knocks_ = 0;
  float lastKnockSpeed_ = 0.0f;
  double lastCounted_ = 0.0;
  glm::vec3 velocityBefore_{0.0f};  // as the coming (or current) physics step began
  glm::vec3 impactFrom_{0.0f};      // the velocity the watched hit started from
  double watchUntil_ = -1.0;        // a hit is being watched until then
};

}  // namespace kit
