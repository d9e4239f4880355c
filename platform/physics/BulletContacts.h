#pragma once
// Internal to platform/physics: the contacts of each physics step and the events they raise. Trigger
// contacts come from the points of real contact in the manifolds of trigger volumes (their overlap
// lists are only bounding boxes), diffed with the last step's for begin, touch and end; collisions
// are tracked only for pairs someone listens to, and raise onCollisionBegin once, when they begin.

#include <algorithm>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/engine/Component.h"
#include "platform/physics/BulletRecords.h"

namespace engine {
class World;
}  // namespace engine

namespace physics {

struct BulletState;

// A contact between two colliders: a trigger and a collider touching it (the trigger first), or two
// solid colliders (the lower id first).
struct ContactPair {
  int firstId = 0;
  int secondId = 0;
  ColliderRecord* first = nullptr;
  ColliderRecord* second = nullptr;
  float closingSpeed = 0.0f;  // solid pairs: how fast the two met, m/s
  friend bool operator<(const ContactPair& a, const ContactPair& b) {
    return a.firstId != b.firstId ? a.firstId < b.firstId : a.secondId < b.secondId;
  }
  friend bool operator==(const ContactPair& a, const ContactPair& b) {
    return a.firstId == b.firstId && a.secondId == b.secondId;
  }
};

struct ContactEvent {
  engine::Callback phase;
  ContactPair pair;
};

class BulletContacts {
 public:
  explicit BulletContacts(BulletState& state) : state_(state) {}
  BulletContacts(const BulletContacts&) = delete;
  BulletContacts& operator=(const BulletContacts&) = delete;

  // The trigger volumes among the colliders with an object of their own (after each build).
  void setTriggers(const std::vector<ColliderRecord*>& standalone);
  // A collider leaves the physics: its contacts end without an event.
  void forget(const ColliderRecord& record);
  // Reads every contact of the step just taken, before the first handler can change the world.
  void collect(bool listening);
  // Trigger events, then collision enters, to the components of both sides.
  void deliver(engine::World& world);
  // While a collision enter is being delivered: how fast the two colliders met, m/s; 0 otherwise.
  float impactSpeed() const { return impactSpeed_; }

 private:
  void findTriggerContacts(std::vector<ContactPair>& out);
  bool isTrigger(const btBroadphaseProxy* proxy) const {
    // Most pairs are of bodies and the ground: told apart by two comparisons.
    return !triggerProxies_.empty() && proxy >= triggerProxies_.front() && proxy <= triggerProxies_.back() &&
           std::binary_search(triggerProxies_.begin(), triggerProxies_.end(), proxy);
  }
  // The pairs of a trigger and a collider that `manifold` holds points of real contact for.
  void addTriggerContacts(const btPersistentManifold& manifold, std::vector<ContactPair>& out);
  void findCollisionContacts(std::vector<ContactPair>& out) const;
  static float closingSpeed(const btPersistentManifold& manifold, const btManifoldPoint& point);
  void collectTriggerEvents();
  void collectCollisionEvents(bool listening);
  void deliver(engine::World& world, const std::vector<ContactEvent>& events,
               const std::vector<ContactPair>& current, long long removalsBefore);

  BulletState& state_;
  std::vector<const btBroadphaseProxy*> triggerProxies_;  // the trigger volumes' proxies, by address
  btManifoldArray manifolds_;                             // scratch for a pair's manifolds
  std::vector<ContactPair> contacts_;                     // trigger contacts of the last step, sorted
  std::vector<ContactPair> touching_;  // solid contacts of the last step that someone listens to, sorted
  std::vector<ContactPair> found_;     // scratch for the step's contacts
  std::vector<ContactEvent> events_;   // scratch for the step's trigger events
  std::vector<ContactEvent> exits_;
  std::vector<ContactEvent> enters_;  // scratch for the step's collision enters
  float impactSpeed_ = 0.0f;
  long long removals_ = 0;  // colliders taken out of the physics so far
};

}  // namespace physics
