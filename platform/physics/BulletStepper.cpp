#include "platform/physics/BulletStepper.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/BulletBuilder.h"
#include "platform/physics/BulletContacts.h"
#include "platform/physics/BulletState.h"
#include "platform/physics/GroundAwareVehicle.h"
#include "platform/physics/PhysicsCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Wheel.h"

namespace physics {

namespace {

bool comesFirst(const BodyRecord* a, const BodyRecord* b) {
  return a->serial < b->serial;
}

// Keeps `list` in creation order after records were added from `firstAdded` on.
void reorder(std::vector<BodyRecord*>& list, std::size_t firstAdded) {
  if (firstAdded == list.size()) return;
  const auto added = list.begin() + static_cast<std::ptrdiff_t>(firstAdded);
  std::sort(added, list.end(), comesFirst);
  std::inplace_merge(list.begin(), added, list.end(), comesFirst);
}

}  // namespace

void BulletStepper::step(engine::World& world, float dt) {
  builder_.update();
  collectVisits();
  builder_.followScene(visit_);
  for (BodyRecord* record : visit_) drive(*record, dt);
  const bool listening = world.hasCollisionListeners();
  if (listening) {
    // How fast two bodies met is read from their velocities before the step's contacts stopped them
    // (a body at rest keeps the zero it came to rest with).
    for (BodyRecord* record : visit_) {
      record->linearBefore = record->body->getLinearVelocity();
      record->angularBefore = record->body->getAngularVelocity();
    }
  }
  // One fixed step of our own per call: with maxSubSteps 0 Bullet takes exactly `dt`.
  const auto bulletStart = std::chrono::steady_clock::now();
  state_.dynamics->stepSimulation(dt, 0, dt);
  secondsInBullet_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - bulletStart).count();
  ++steps_;
  afterStep();
  // Every contact of the step is read before the first handler can change the world.
  contacts_.collect(listening);
  contacts_.deliver(world);
}

void BulletStepper::collectVisits() {
  visit_.clear();
  for (BodyRecord* record : awake_) {
    record->visiting = true;
    visit_.push_back(record);
  }
  const std::size_t firstMarked = visit_.size();
  state_.marks.takeMarked([this](BodyRecord& record) {
    if (record.visiting || !record.body) return;
    record.visiting = true;
    visit_.push_back(&record);
  });
  reorder(visit_, firstMarked);
}

void BulletStepper::forget(BodyRecord& record) {
  std::erase(drawn_, &record);
  std::erase(awake_, &record);
  std::erase(visit_, &record);
}

void BulletStepper::drive(BodyRecord& record, float dt) {
  btRigidBody& body = *record.body;
  if (!record.kinematic) {
    RigidBody& component = *record.component;
    // Bullet's angular factor only filters impulses: a frozen body also loses any spin it was given.
    if (component.lockRotation_) body.setAngularVelocity(btVector3(0, 0, 0));
    if (component.force_ != glm::vec3(0.0f) || component.torque_ != glm::vec3(0.0f)) {
      body.applyCentralForce(toBt(component.force_));
      body.applyTorque(toBt(component.torque_));
      body.activate(true);
      component.force_ = component.torque_ = glm::vec3(0.0f);
    }
  }
  if (!record.vehicle) return;
  GroundAwareVehicle& vehicle = *record.vehicle->vehicle;
  std::vector<const btCollisionObject*>& ignored = record.vehicle->raycaster->ignored();
  ignored.assign(1, &body);
  for (auto& joint : state_.joints) {
    if (!joint->constraint || !joint->bodyB) continue;
    if (joint->bodyA == &record) ignored.push_back(joint->bodyB->body.get());
    if (joint->bodyB == &record) ignored.push_back(joint->bodyA->body.get());
  }
  for (WheelRecord* wheel : record.wheels) {
    const Wheel& w = *wheel->component;
    vehicle.setSteeringValue(glm::radians(w.steerAngle_), wheel->index);
    vehicle.applyEngineForce(w.motorTorque_ / w.radius_, wheel->index);
    // Bullet's brake is an impulse per step.
    vehicle.setBrake(w.brakeTorque_ / w.radius_ * dt, wheel->index);
  }
}

void BulletStepper::readWheels(BodyRecord& record) {
  GroundAwareVehicle& vehicle = *record.vehicle->vehicle;
  const std::vector<WheelRaycaster::Hit>& hits = record.vehicle->raycaster->hits();
  btRigidBody& chassis = *record.body;
  for (WheelRecord* wheel : record.wheels) {
    const int i = wheel->index;
    btWheelInfo& info = vehicle.getWheelInfo(i);
    const btWheelInfo::RaycastInfo& ray = info.m_raycastInfo;
    wheel->grounded = ray.m_isInContact;
    const WheelRaycaster::Hit hit =
        static_cast<std::size_t>(i) < hits.size() ? hits[static_cast<std::size_t>(i)] : WheelRaycaster::Hit{};
    if (wheel->grounded) {
      const btVector3& p = ray.m_contactPointWS;
      const btVector3& n = ray.m_contactNormalWS;
      btVector3 right = info.m_worldTransform.getBasis().getColumn(0);
      btVector3 axle = right - n * right.dot(n);
      axle = axle.fuzzyZero() ? right : axle.normalized();
      btVector3 rolling = n.cross(axle);
      btVector3 velocity = chassis.getVelocityInLocalPoint(p - chassis.getCenterOfMassPosition());
      if (const btRigidBody* ground = btRigidBody::upcast(hit.object)) {
        velocity -= ground->getVelocityInLocalPoint(p - ground->getCenterOfMassPosition());
      }
      float along = std::abs(velocity.dot(rolling));
      if (wheel->groundObject != hit.object || wheel->groundChild != hit.childIndex) {
        ColliderRecord* collider = colliderOf(hit.object, hit.childIndex);
        wheel->hit.collider = engine::Handle<engine::Collider>(collider ? collider->component : nullptr);
        wheel->groundObject = hit.object;
        wheel->groundChild = hit.childIndex;
      }
      wheel->hit.point = toGlm(p);
      wheel->hit.normal = toGlm(n);
      wheel->hit.forwardDir = toGlm(rolling);
      wheel->hit.sidewaysDir = toGlm(axle);
      wheel->hit.force = info.m_wheelsSuspensionForce;
      wheel->hit.sidewaysSlip = velocity.dot(axle) / std::max(along, 1.0f);
    } else {
      wheel->hit = GroundContact{};
      wheel->groundObject = nullptr;
      wheel->groundChild = -1;
    }
    wheel->localStale = true;
  }
}

const Pose& BulletStepper::wheelPose(WheelRecord& record) {
  BodyRecord* owner = record.owner;
  if (!record.localStale || !owner || !owner->vehicle || record.index < 0) return record.local;
  record.localStale = false;
  // Nothing moves the chassis or turns the wheels between steps, so this is the placement the
  // step left. (Bullet's contact flag, which this clears, has been read after the step.)
  GroundAwareVehicle& vehicle = *owner->vehicle->vehicle;
  vehicle.updateWheelTransform(record.index, false);
  record.local =
      compose(inverse(owner->objectPose()), toPose(vehicle.getWheelInfo(record.index).m_worldTransform));
  return record.local;
}

// The bodies looked at this step, then those Bullet woke in it (one awake fell on them, a joint
// pulled): each body's new placement, and whether the next step looks at it again. A body that rests
// and that nothing marks is left alone until Bullet wakes it.
void BulletStepper::afterStep() {
  awake_.clear();
  for (BodyRecord* record : visit_) {
    record->visiting = false;
    record->listed = false;
    settle(*record);
  }
  const std::size_t firstWoken = awake_.size();
  const btAlignedObjectArray<btRigidBody*>& moving = state_.dynamics->movingBodies();
  for (int i = 0; i < moving.size(); ++i) {
    if (!moving[i]->isActive()) continue;
    auto& record = *static_cast<BodyRecord*>(moving[i]->getUserPointer());
    if (!record.listed) settle(record);
  }
  reorder(awake_, firstWoken);
}

void BulletStepper::settle(BodyRecord& record) {
  if (record.vehicle) readWheels(record);
  // A body at rest (asleep, or a kinematic one left standing) has nothing to write.
  if (!record.kinematic && !record.body->isActive() && record.hasPrevious) {
    if (!record.resting) {
      // Drawn where it came to rest from now on (it is still in the list from its last step awake).
      record.previous = record.current;
      record.resting = true;
      // What it meets others with while it rests (Bullet stops a body it puts to sleep).
      record.linearBefore = record.angularBefore = btVector3(0, 0, 0);
    }
  } else {
    record.resting = false;
    Pose pose = record.objectPose();
    record.previous = record.hasPrevious ? record.current : pose;
    record.current = pose;
    record.hasPrevious = true;
    if (record.component->interpolate_) {
      if (!record.drawListed) drawn_.push_back(&record);
      record.drawListed = true;
    } else {
      engine::Transform& t = *record.transform;
      t.setPose(pose.position, pose.rotation);
      record.written = worldPose(t);
      *record.mark = false;  // placed by the physics itself
    }
  }
  // Looked at again at the next step unless it rests: a kinematic body may be moved, a vehicle's
  // wheels are driven, colliders may move on it, a parent may carry it.
  if (!record.resting || record.kinematic || record.vehicle || !record.carried.empty() || record.polled) {
    record.listed = true;
    awake_.push_back(&record);
  }
}

void BulletStepper::writeInterpolated(float alpha) {
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  std::size_t kept = 0;
  for (BodyRecord* record : drawn_) {
    if (record->component->interpolate_ && record->hasPrevious) {
      engine::Transform& t = *record->transform;
      glm::vec3 position = glm::mix(record->previous.position, record->current.position, alpha);
      glm::quat rotation = glm::slerp(record->previous.rotation, record->current.rotation, alpha);
      t.setPose(position, rotation);
      record->written = worldPose(t);
      *record->mark = false;  // placed by the physics itself
    }
    // A body drawn where it rests stays drawn there until it moves again.
    if (record->resting || !record->component->interpolate_) {
      record->drawListed = false;
    } else {
      drawn_[kept++] = record;
    }
  }
  drawn_.resize(kept);
}

}  // namespace physics
