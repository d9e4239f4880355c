#include "platform/physics/BulletContacts.h"

#include <algorithm>

#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/physics/BulletState.h"
#include "platform/physics/PhysicsCollider.h"
#include "platform/physics/RigidBody.h"

namespace physics {

void BulletContacts::setTriggers(const std::vector<ColliderRecord*>& standalone) {
  triggerProxies_.clear();
  for (const ColliderRecord* collider : standalone) {
    if (collider->trigger) triggerProxies_.push_back(collider->object->getBroadphaseHandle());
  }
  std::sort(triggerProxies_.begin(), triggerProxies_.end());
}

void BulletContacts::collect(bool listening) {
  collectTriggerEvents();
  collectCollisionEvents(listening);
}

void BulletContacts::deliver(engine::World& world) {
  const long long removalsBefore = removals_;
  deliver(world, events_, contacts_, removalsBefore);
  deliver(world, enters_, touching_, removalsBefore);
}

void BulletContacts::findTriggerContacts(std::vector<ContactPair>& out) {
  out.clear();
  // The pairs of overlapping bounding boxes lie in one array: those of a trigger are told by their
  // proxies' addresses, and only their contact manifolds are read (the manifolds of bodies resting on
  // the ground are many, and Bullet leaves them alone while those bodies sleep).
  btBroadphasePairArray& pairs = state_.broadphase->getOverlappingPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    const btBroadphasePair& pair = pairs[i];
    if (!pair.m_algorithm || (!isTrigger(pair.m_pProxy0) && !isTrigger(pair.m_pProxy1))) continue;
    manifolds_.resize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds_);
    for (int m = 0; m < manifolds_.size(); ++m) addTriggerContacts(*manifolds_[m], out);
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

void BulletContacts::addTriggerContacts(const btPersistentManifold& manifold, std::vector<ContactPair>& out) {
  const btCollisionObject* a = manifold.getBody0();
  const btCollisionObject* b = manifold.getBody1();
  const bool aTrigger = isTrigger(a->getBroadphaseHandle());
  const bool bTrigger = isTrigger(b->getBroadphaseHandle());
  if (aTrigger == bTrigger) return;
  auto* trigger = static_cast<ColliderRecord*>((aTrigger ? a : b)->getUserPointer());
  if (!trigger) return;
  // The overlap list is only bounding boxes: a point of real contact decides. The points of one
  // manifold name one collider, or the children of one compound shape.
  const ColliderRecord* last = nullptr;
  for (int p = 0; p < manifold.getNumContacts(); ++p) {
    const btManifoldPoint& point = manifold.getContactPoint(p);
    if (point.getDistance() >= 0.0f) continue;
    ColliderRecord* other = aTrigger ? colliderOf(b, point.m_index1) : colliderOf(a, point.m_index0);
    if (!other || other == last || other == trigger || (trigger->owner && trigger->owner == other->owner))
      continue;
    last = other;
    out.push_back(ContactPair{trigger->id, other->id, trigger, other});
  }
}

float BulletContacts::closingSpeed(const btPersistentManifold& manifold, const btManifoldPoint& point) {
  auto velocityAt = [](const btCollisionObject* object, const btVector3& at) {
    if (object->getUserIndex() != bodyObject) return btVector3(0, 0, 0);
    const auto& record = *static_cast<const BodyRecord*>(object->getUserPointer());
    const btRigidBody& body = *record.body;
    // A kinematic body moves as the game says, so its velocity of this very step is the one it met with.
    const btVector3& linear = record.kinematic ? body.getLinearVelocity() : record.linearBefore;
    const btVector3& angular = record.kinematic ? body.getAngularVelocity() : record.angularBefore;
    return linear + angular.cross(at - body.getCenterOfMassPosition());
  };
  const btVector3 relative = velocityAt(manifold.getBody0(), point.getPositionWorldOnA()) -
                             velocityAt(manifold.getBody1(), point.getPositionWorldOnB());
  // The normal points from the second object to the first: meeting means moving against it.
  return std::max(0.0f, -relative.dot(point.m_normalWorldOnB));
}

void BulletContacts::findCollisionContacts(std::vector<ContactPair>& out) const {
  out.clear();
  auto heard = [](const ColliderRecord& c) {
    return c.component->object().hasCollisionListeners() ||
           (c.owner && c.owner->component->object().hasCollisionListeners());
  };
  const int manifolds = state_.dispatcher->getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = state_.dispatcher->getManifoldByIndexInternal(m);
    const btCollisionObject* a = manifold->getBody0();
    const btCollisionObject* b = manifold->getBody1();
    if (a->getUserIndex() == triggerObject || b->getUserIndex() == triggerObject) continue;
    // Any point Bullet keeps counts: it finds them a few centimetres before the shapes meet, so the
    // step whose contact stops two bodies is the step that reports them.
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold->getContactPoint(p);
      ColliderRecord* first = colliderOf(a, point.m_index0);
      ColliderRecord* second = colliderOf(b, point.m_index1);
      if (!first || !second || first == second || (first->owner && first->owner == second->owner)) continue;
      if (!heard(*first) && !heard(*second)) continue;
      if (second->id < first->id) std::swap(first, second);
      out.push_back(ContactPair{first->id, second->id, first, second, closingSpeed(*manifold, point)});
    }
  }
  std::sort(out.begin(), out.end());
  // One entry a pair, with the speed of its fastest point.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (kept > 0 && out[kept - 1] == out[i]) {
      out[kept - 1].closingSpeed = std::max(out[kept - 1].closingSpeed, out[i].closingSpeed);
    } else {
      out[kept++] = out[i];
    }
  }
  out.resize(kept);
}

void BulletContacts::forget(const ColliderRecord& record) {
  ++removals_;
  auto involves = [&record](const ContactPair& p) { return p.first == &record || p.second == &record; };
  std::erase_if(contacts_, involves);
  std::erase_if(touching_, involves);
}

void BulletContacts::collectTriggerEvents() {
  findTriggerContacts(found_);
  events_.clear();
  exits_.clear();
  std::size_t stayCount = 0;
  std::size_t i = 0;
  std::size_t j = 0;
  // Enters first, then stays, then exits, each in the pairs' order.
  while (i < found_.size() || j < contacts_.size()) {
    if (j == contacts_.size() || (i < found_.size() && found_[i] < contacts_[j])) {
      events_.insert(events_.begin() + static_cast<std::ptrdiff_t>(events_.size() - stayCount),
                     ContactEvent{engine::Callback::onTriggerBegin, found_[i++]});
    } else if (i == found_.size() || contacts_[j] < found_[i]) {
      exits_.push_back(ContactEvent{engine::Callback::onTriggerEnd, contacts_[j++]});
    } else {
      events_.push_back(ContactEvent{engine::Callback::onTriggerTouch, found_[i++]});
      ++stayCount;
      ++j;
    }
  }
  events_.insert(events_.end(), exits_.begin(), exits_.end());
  contacts_.swap(found_);
}

void BulletContacts::collectCollisionEvents(bool listening) {
  enters_.clear();
  if (!listening) {
    // Nobody to tell: nothing is tracked, and a listener that comes later hears its contacts afresh.
    touching_.clear();
    return;
  }
  findCollisionContacts(found_);
  // New pairs only: a pair that keeps touching was announced when it began.
  for (const ContactPair& pair : found_) {
    if (!std::binary_search(touching_.begin(), touching_.end(), pair)) {
      enters_.push_back(ContactEvent{engine::Callback::onCollisionBegin, pair});
    }
  }
  touching_.swap(found_);
}

void BulletContacts::deliver(engine::World& world, const std::vector<ContactEvent>& events,
                             const std::vector<ContactPair>& current, long long removalsBefore) {
  if (events.empty()) return;
  auto stillThere = [this, &current, removalsBefore](const ContactEvent& event) {
    if (removals_ == removalsBefore) return true;
    auto built = [this](int id) {
      return std::any_of(state_.colliders.begin(), state_.colliders.end(),
                         [id](const ColliderRecord* c) { return c->id == id && c->built; });
    };
    if (!built(event.pair.firstId) || !built(event.pair.secondId)) return false;
    return event.phase == engine::Callback::onTriggerEnd ||
           std::binary_search(current.begin(), current.end(), event.pair);
  };
  struct Side {
    engine::Handle<engine::Collider> collider;
    engine::Handle<engine::SceneObject> bodyObject;  // the owning body's object, when it is another object
  };
  auto sideOf = [](const ColliderRecord& record) {
    Side side{engine::Handle<engine::Collider>(record.component), {}};
    if (record.owner && &record.owner->component->object() != &record.component->object()) {
      side.bodyObject = engine::Handle<engine::SceneObject>(&record.owner->component->object());
    }
    return side;
  };
  // Whether a component of the collider's object, or of its body's object, hears of the event.
  auto heard = [](const ColliderRecord& record, engine::Callback phase) {
    auto listens = [phase](const engine::SceneObject& object) {
      return phase == engine::Callback::onCollisionBegin ? object.hasCollisionListeners()
                                                         : object.hasTriggerListeners();
    };
    return listens(record.component->object()) ||
           (record.owner && listens(record.owner->component->object()));
  };
  for (const ContactEvent& event : events) {
    // A handler may have removed either collider (deactivated, destroyed): its contacts end there.
    if (!stillThere(event)) continue;
    if (!heard(*event.pair.first, event.phase) && !heard(*event.pair.second, event.phase)) continue;
    const Side first = sideOf(*event.pair.first);
    const Side second = sideOf(*event.pair.second);
    impactSpeed_ = event.phase == engine::Callback::onCollisionBegin ? event.pair.closingSpeed : 0.0f;
    // Both objects hear of the contact, and so does a body's object for its child colliders.
    const std::pair<const Side*, const Side*> deliveries[] = {{&first, &second}, {&second, &first}};
    for (const auto& [receiver, with] : deliveries) {
      for (int target = 0; target < 2; ++target) {
        if (!stillThere(event) || !receiver->collider || !with->collider) break;
        engine::SceneObject* object =
            target == 0 ? &receiver->collider->object() : receiver->bodyObject.get();
        if (object) world.sendContact(event.phase, *object, *with->collider);
      }
    }
  }
  impactSpeed_ = 0.0f;
}

}  // namespace physics
