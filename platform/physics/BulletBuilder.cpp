/*
 * Keeps Bullet's world in step with the scene's bodies, colliders, wheels and joints. Adding or
 * changing a component mostly edits its record and sets dirty flags; build, run from update, then
 * makes the Bullet objects in the order they depend on one another: bodies, colliders and wheels,
 * shapes, masses, vehicles, joints. A detached collider or wheel sets structureDirty_, so that the
 * next build attaches it again if its component is still there. followScene carries placements
 * made by game code into Bullet and needs a finished build before it, since detaching frees
 * objects it reads.
 */
#include "platform/physics/BulletBuilder.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BulletContacts.h"
#include "platform/physics/BulletState.h"
#include "platform/physics/GroundAwareVehicle.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Wheel.h"

namespace physics {

namespace {

// Bullet tests a pair only when each side's mask holds the other's group. A kinematic body and a
// fixed collider are never paired, as kinematicMask lacks staticGroup, while a sensor meets
// dynamic and kinematic bodies but neither fixed colliders nor other sensors.
constexpr int dynamicMask = dynamicGroup | staticGroup | kinematicGroup | sensorGroup;
constexpr int kinematicMask = dynamicGroup | sensorGroup;
constexpr int staticMask = dynamicGroup;
constexpr int sensorMask = dynamicGroup | kinematicGroup;

const btTransform identityTransform = btTransform::getIdentity();

}  // namespace

// Joints and vehicles leave the world first, because they refer to the rigid bodies. Resetting
// record_ unlinks the components, while the records themselves stay in state_.
void BulletBuilder::takeDown() {
  // Components normally take their objects out when they are disabled; whatever is left goes now.
  for (auto& joint : state_.joints) dropJoint(*joint);
  for (auto& body : state_.bodies) dropVehicle(*body);
  for (auto& collider : state_.colliders) {
    if (collider->object) state_.dynamics->removeCollisionObject(collider->object.get());
    if (collider->component) collider->component->record_.reset();
  }
  for (auto& body : state_.bodies) {
    if (body->body) state_.dynamics->removeRigidBody(body->body.get());
    if (body->transform) body->transform->stopWatching(body->mark);
    if (body->component) body->component->record_.reset();
  }
  for (auto& wheel : state_.wheels) {
    if (wheel->component) wheel->component->record_.reset();
  }
  for (auto& joint : state_.joints) {
    if (joint->component) joint->component->record_.reset();
  }
}

// --- Registration ----------------------------------------------------------------------------------

// A new record for `component`, kept in `records`.
template <class R, class C>
R& BulletBuilder::newRecord(RecordList<R>& records, C& component) {
  R& record = records.add();
  record.component = &component;
  return record;
}

// Unlinks the record's component from it, then drops the record.
template <class R>
void BulletBuilder::forgetRecord(RecordList<R>& records, R& record) {
  if (record.component) record.component->record_.reset();
  records.remove(record);
}

// The first live, built rigid body on `component`'s object or above it.
BodyRecord* BulletBuilder::bodyAbove(const engine::Component& component) {
  // Starts at the component's own object, so a body there wins over one on a parent. A body not
  // yet built is passed over; build sets ownersChanged_ once it exists, and colliders and wheels
  // are then matched again.
  for (const engine::Transform* t = &component.transform(); t; t = t->parent()) {
    for (RigidBody* body : t->object().components<RigidBody>()) {
      if (body->isLive() && body->record_ && body->record_->body) return body->record_.get();
    }
  }
  return nullptr;
}

BodyRecord& BulletBuilder::addBody(RigidBody& body) {
  structureDirty_ = true;
  BodyRecord& record = newRecord(state_.bodies, body);
  record.serial = ++bodySerial_;
  record.mark = state_.marks.add(record);
  record.lookNext();  // the step that builds it looks at it
  return record;
}

// Joints, vehicle, colliders and wheels let go before the rigid body leaves the world, because
// they point at it. The record is dropped last, since the steps before still read it.
void BulletBuilder::removeBody(BodyRecord& record) {
  dropJointsOf(record);
  dropVehicle(record);
  // Iterates over a copy, as detachCollider erases the entry from record.colliders; the wheels
  // below need the same.
  for (ColliderRecord* collider : std::vector<ColliderRecord*>(record.colliders)) detachCollider(*collider);
  for (WheelRecord* wheel : std::vector<WheelRecord*>(record.wheels)) detachWheel(*wheel);
  if (record.body) state_.dynamics->removeRigidBody(record.body.get());
  // The transform must stop using the mark before the slot is given back, because BodyMarks hands
  // it to a later body.
  if (record.transform) record.transform->stopWatching(record.mark);
  state_.marks.remove(record.mark);
  forgetRecord(state_.bodies, record);
  structureDirty_ = true;
  // Has the next build look again for the nearest body of each attached collider and wheel.
  ownersChanged_ = true;
}

void BulletBuilder::bodySettingsChanged(BodyRecord& record) {
  if (!record.body) return;
  applyBodySettings(record);
}

ColliderRecord& BulletBuilder::addCollider(PhysicsCollider& collider) {
  structureDirty_ = true;
  ColliderRecord& record = newRecord(state_.colliders, collider);
  record.id = collider.id();
  return record;
}

void BulletBuilder::removeCollider(ColliderRecord& record) {
  detachCollider(record);
  forgetRecord(state_.colliders, record);
}

void BulletBuilder::colliderShapeChanged(ColliderRecord& record) {
  detachCollider(record);
  // Set here as well, because detachCollider returns early for a collider that is not built, such
  // as one whose last shape came out empty.
  structureDirty_ = true;
}

WheelRecord& BulletBuilder::addWheel(Wheel& wheel) {
  structureDirty_ = true;
  return newRecord(state_.wheels, wheel);
}

void BulletBuilder::removeWheel(WheelRecord& record) {
  detachWheel(record);
  forgetRecord(state_.wheels, record);
}

void BulletBuilder::wheelSettingsChanged(WheelRecord& record) {
  if (record.owner) record.owner->vehicleDirty = true;
  structureDirty_ = true;
}

JointRecord& BulletBuilder::addJoint(Joint& joint) {
  structureDirty_ = true;
  return newRecord(state_.joints, joint);
}

void BulletBuilder::removeJoint(JointRecord& record) {
  dropJoint(record);
  forgetRecord(state_.joints, record);
}

// Three cases: without a constraint the next build tries again; with the same other body and a
// changed collision setting the constraint is only added anew; anything else drops it for a
// rebuild.
void BulletBuilder::jointSettingsChanged(JointRecord& record) {
  if (!record.constraint) {
    structureDirty_ = true;
    return;
  }
  const Joint& joint = *record.component;
  bool sameBody = (joint.otherBody() ? joint.otherBody()->record_.get() : nullptr) == record.bodyB;
  if (sameBody && joint.enableCollision() != record.collisions) {
    // Bullet reads the collision setting when the constraint is added: add it again.
    state_.dynamics->removeConstraint(record.constraint.get());
    record.collisions = joint.enableCollision();
    state_.dynamics->addConstraint(record.constraint.get(), !record.collisions);
    if (!record.collisions && record.bodyB && record.bodyB->body) {
      // Contacts already found between the two would push them apart for several steps.
      btBroadphasePair* pair = state_.broadphase->getOverlappingPairCache()->findPair(
          record.bodyA->body->getBroadphaseHandle(), record.bodyB->body->getBroadphaseHandle());
      if (pair)
        state_.broadphase->getOverlappingPairCache()->cleanOverlappingPair(*pair, state_.dispatcher.get());
    }
    return;
  }
  dropJoint(record);
  structureDirty_ = true;
}

// --- Building --------------------------------------------------------------------------------------

void BulletBuilder::build() {
  if (!structureDirty_) return;
  // Cleared first, so that steps below which set it again, such as detachCollider or
  // applyBodySettings, bring about another pass at the next update.
  structureDirty_ = false;
  // Colliders fixed in the world go in before the bodies: Bullet works through the pairs of bodies
  // resting on the ground much faster when the ground came first.
  for (auto& collider : state_.colliders) {
    if (!collider->built && !collider->component->body()) attachCollider(*collider);
  }
  // Bodies come before the remaining colliders and wheels, because bodyAbove finds only bodies
  // that are built.
  for (auto& body : state_.bodies) {
    if (!body->body) {
      buildBody(*body);
      ownersChanged_ = true;
    }
  }
  for (auto& collider : state_.colliders) {
    // A body that appeared between a collider and its old owner takes the collider over: it is
    // detached here and, now unbuilt, attached again just below.
    if (collider->built && ownersChanged_ && bodyAbove(*collider->component) != collider->owner) {
      detachCollider(*collider);
    }
    if (!collider->built) attachCollider(*collider);
  }
  for (auto& wheel : state_.wheels) {
    if (wheel->owner && ownersChanged_ && bodyAbove(*wheel->component) != wheel->owner) detachWheel(*wheel);
    if (!wheel->owner) attachWheel(*wheel);
  }
  ownersChanged_ = false;
  for (auto& body : state_.bodies) {
    // The shape comes before the mass, since updateMass takes the inertia from the shape.
    if (body->shapeDirty) reshape(*body);
    if (body->massDirty) updateMass(*body);
    if (body->vehicleDirty) rebuildVehicle(*body);
  }
  for (auto& joint : state_.joints) {
    // A joint that lacks a body it needs stays without a constraint and is tried again at the next
    // build that runs.
    if (!joint->constraint) buildJoint(*joint);
  }
  // Lists the colliders with a collision object of their own, fixed ones and trigger volumes;
  // solid colliders on a body are part of its shape and need no entry.
  standalone_.clear();
  for (auto& collider : state_.colliders) {
    if (collider->object) standalone_.push_back(collider);
  }
  contacts_.setTriggers(standalone_);
}

// Makes the rigid body without a shape; applyBodySettings puts it into the world, and the same
// build then attaches its colliders and works out its shape and inertia.
void BulletBuilder::buildBody(BodyRecord& record) {
  RigidBody& component = *record.component;
  record.transform = &component.transform();
  record.watching = record.transform->watchChanges(record.mark);
  // A body with a parent is polled even when watched, since its world pose also changes when an
  // ancestor moves.
  record.polled = !record.watching || record.transform->parent();
  record.centerOfMass = component.centerOfMass_;
  Pose pose = worldPose(component.transform());
  btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &state_.noShape);
  record.body = std::make_unique<btRigidBody>(info);
  record.body->setWorldTransform(record.comTransform(pose));
  record.body->setInterpolationWorldTransform(record.body->getWorldTransform());
  record.body->setUserPointer(&record);
  record.body->setUserIndex(bodyObject);
  record.written = record.current = record.previous = pose;
  record.hasPrevious = false;
  record.resting = false;
  record.kinematic = !component.kinematic_;  // forces applyBodySettings to add it
  applyBodySettings(record);
  if (!record.kinematic) {
    record.body->setLinearVelocity(toBt(component.velocity_));
    // The component holds degrees a second, Bullet radians: 180 becomes about 3.14.
    record.body->setAngularVelocity(toBt(glm::radians(component.angularVelocity_)));
  }
}

// Brings the rigid body in line with its component. Kind, centre of mass, damping, friction and
// rotation lock apply at once; massDirty leaves the mass to the next build, when the shape is
// settled. Needs record.body.
void BulletBuilder::applyBodySettings(BodyRecord& record) {
  RigidBody& component = *record.component;
  btRigidBody& body = *record.body;
  if (record.kinematic != component.kinematic_ || !body.isInWorld()) {
    // Group and mask are given when a body is added, so a change between kinematic and dynamic
    // takes it out and adds it again.
    if (body.isInWorld()) state_.dynamics->removeRigidBody(&body);
    record.kinematic = component.kinematic_;
    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (record.kinematic) {
      body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
      // A kinematic body left asleep would never move again.
      body.setActivationState(DISABLE_DEACTIVATION);
      body.setLinearVelocity(btVector3(0, 0, 0));
      body.setAngularVelocity(btVector3(0, 0, 0));
    } else {
      body.setCollisionFlags(flags);
      // forceActivationState is needed, because setActivationState does not leave
      // DISABLE_DEACTIVATION, which the kinematic branch sets. A body with wheels is kept from
      // sleeping.
      body.forceActivationState(record.wheels.empty() ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    }
    // Before addRigidBody, because Bullet marks a body of zero mass as static and files it by that
    // when it is added.
    updateMass(record);
    state_.dynamics->addRigidBody(&body, record.kinematic ? kinematicGroup : dynamicGroup,
                                  record.kinematic ? kinematicMask : dynamicMask);
  }
  if (component.centerOfMass_ != record.centerOfMass) {
    // The object stays where it is; the body's frame (its centre of mass) moves under it.
    Pose pose = record.objectPose();
    // The pose above had to be read with the old centre. For an unrotated body, moving the centre
    // from (0, 0, 0) to (0, -1, 0) puts the body's frame 1 lower and leaves the object in place.
    record.centerOfMass = component.centerOfMass_;
    record.shapeDirty = true;
    body.setWorldTransform(record.comTransform(pose));
    body.setInterpolationWorldTransform(body.getWorldTransform());
    // Cached contact points are kept in the body's frame, which just moved under them.
    dropCachedContacts(body);
    record.vehicleDirty = !record.wheels.empty();
    structureDirty_ = structureDirty_ || record.vehicleDirty;
    for (auto& joint : state_.joints) {
      // Joint pivots, like the wheels' connection points, are measured from the centre of mass, so
      // these joints are built again from the new frame.
      if (joint->bodyA == &record || joint->bodyB == &record) {
        dropJoint(*joint);
        structureDirty_ = true;
      }
    }
  }
  body.setDamping(component.linearDamping_, component.angularDamping_);
  body.setFriction(component.friction_);
  body.setAngularFactor(component.lockRotation_ ? btVector3(0, 0, 0) : btVector3(1, 1, 1));
  record.lookNext();
  record.massDirty = true;
  structureDirty_ = true;
}

void BulletBuilder::dropCachedContacts(btRigidBody& body) {
  if (!body.getBroadphaseHandle()) return;
  state_.broadphase->getOverlappingPairCache()->cleanProxyFromPairs(body.getBroadphaseHandle(),
                                                                    state_.dispatcher.get());
}

void BulletBuilder::updateMass(BodyRecord& record) {
  record.massDirty = false;
  btRigidBody& body = *record.body;
  if (record.kinematic) {
    // Zero mass gives Bullet an inverse mass of 0, so contacts cannot push the body.
    body.setMassProps(0.0f, btVector3(0, 0, 0));
  } else {
    // The lower bound keeps a mass of 0 from turning a dynamic body static.
    float mass = std::max(record.component->mass_, 1e-3f);
    // A solid ball has 2/5 of mass times radius squared: 0.4 * 0.5 * 0.5 = 0.1. A compound without
    // children keeps this estimate.
    btVector3 inertia = btVector3(1, 1, 1) * (0.1f * mass);  // a body without shape: a 1 m ball
    btCollisionShape* shape = body.getCollisionShape();
    if (shape->isCompound()) {
      if (static_cast<const btCompoundShape*>(shape)->getNumChildShapes() > 0) {
        shape->calculateLocalInertia(mass, inertia);
      }
    } else {
      // The inertia of its bounding box, as a compound gives it: a body moves the same in either form.
      btCompoundShape bounds(false, 1);
      bounds.addChildShape(identityTransform, shape);
      bounds.calculateLocalInertia(mass, inertia);
    }
    body.setMassProps(mass, inertia);
  }
  body.updateInertiaTensor();
  if (body.isInWorld()) state_.dynamics->updateSingleAabb(&body);
}

// Picks the body's shape from its solid colliders: none gives noShape, a single one at the centre
// of mass is used as it is, and anything else goes into a compound. Triggers are left out, as they
// have objects of their own.
void BulletBuilder::reshape(BodyRecord& record) {
  record.shapeDirty = false;
  ColliderRecord* solid = nullptr;
  int solids = 0;
  for (ColliderRecord* collider : record.colliders) {
    if (collider->trigger) continue;
    solid = collider;
    ++solids;
  }
  btCollisionShape* shape = &state_.noShape;
  record.lone = nullptr;
  record.children.clear();
  // Contacts with the shape itself are cheaper than with the same shape inside a compound.
  if (solids == 1 && record.shapeTransform(solid->local) == identityTransform) {
    shape = solid->shape.shape.get();
    record.lone = solid;
  } else if (solids > 0) {
    if (!record.compound) record.compound = std::make_unique<btCompoundShape>();
    btCompoundShape& compound = *record.compound;
    while (compound.getNumChildShapes() > 0)
      compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    for (ColliderRecord* collider : record.colliders) {
      if (collider->trigger) continue;
      compound.addChildShape(record.shapeTransform(collider->local), collider->shape.shape.get());
      // children keeps the compound's order, so that a collider's place in it is its child index;
      // detachCollider and followCarried rely on this.
      record.children.push_back(collider);
    }
    // Bullet widens the bounds as children are added but does not shrink them when children go.
    compound.recalculateLocalAabb();
    shape = &compound;
  }
  btRigidBody& body = *record.body;
  if (body.getCollisionShape() != shape) {
    body.setCollisionShape(shape);
    // Contact algorithms cached for the body's pairs depend on the shape's kind.
    dropCachedContacts(body);
  }
  // Freed only now that the body no longer points at it.
  if (shape != record.compound.get()) record.compound.reset();
  if (body.isInWorld()) state_.dynamics->updateSingleAabb(&body);
}

// Builds the collider's shape and places it: a trigger or a collider without a body gets its own
// collision object, while a solid one on a body only joins the owner's lists and marks the owner
// for reshape and updateMass.
void BulletBuilder::attachCollider(ColliderRecord& record) {
  PhysicsCollider& component = *record.component;
  BodyRecord* owner = bodyAbove(component);
  if (owner && component.fixedOnly()) owner = nullptr;  // a plane or mesh never moves with a body
  record.shape = ShapeData{};
  component.buildShape(record.shape, component.transform().worldScale());
  // Without a shape the collider stays unbuilt, and later builds try again.
  if (!record.shape.shape) return;
  record.shape.shape = state_.shapes.share(std::move(record.shape.shape));
  record.trigger = component.isTrigger();
  record.owner = owner;
  record.built = true;
  if (owner) {
    // objectLocal is the collider's object seen from the body's object, and local adds the
    // collider's own centre. followCarried compares the first to notice a move.
    record.objectLocal = poseInAncestor(component.transform(), owner->component->transform());
    record.local = compose(record.objectLocal, shapeCentre(component));
    owner->colliders.push_back(&record);
    // Only solid colliders on another object than the body's can shift against it and need
    // followCarried; triggers are placed by followScene.
    if (!record.trigger && &component.transform() != owner->transform) owner->carried.push_back(&record);
  }
  if (record.trigger) {
    record.object = std::make_unique<btCollisionObject>();
    record.object->setCollisionShape(record.shape.shape.get());
    record.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                     btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Bullet skips a pair when both sides are inactive, so the trigger stays active to go on
    // noticing sleeping bodies.
    record.object->setActivationState(DISABLE_DEACTIVATION);
    record.object->setUserPointer(&record);
    record.object->setUserIndex(triggerObject);
    // A trigger on a body could otherwise report that very body as having entered it.
    if (owner) record.object->setIgnoreCollisionCheck(owner->body.get(), true);
    record.fixedPose = worldPose(component.transform());
    record.object->setWorldTransform(toBt(triggerPose(record)));
    state_.dynamics->addCollisionObject(record.object.get(), sensorGroup, sensorMask);
  } else if (owner) {
    owner->shapeDirty = true;
    owner->massDirty = true;
  } else {
    record.fixedPose = worldPose(component.transform());
    record.object = std::make_unique<btCollisionObject>();
    record.object->setCollisionShape(record.shape.shape.get());
    record.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    // Asleep, as Bullet puts a static rigid body: its pairs with sleeping bodies are left alone
    // instead of being worked out again at every step (bodies waking on it work as before).
    record.object->setActivationState(ISLAND_SLEEPING);
    record.object->setFriction(component.friction_);
    record.object->setUserPointer(&record);
    record.object->setUserIndex(fixedObject);
    record.object->setWorldTransform(toBt(compose(record.fixedPose, shapeCentre(component))));
    state_.dynamics->addCollisionObject(record.object.get(), staticGroup, staticMask);
  }
}

// Undoes attachCollider and asks for a new build. Contacts are forgotten first, while the record
// still has its object and owner.
void BulletBuilder::detachCollider(ColliderRecord& record) {
  if (!record.built) return;
  contacts_.forget(record);
  if (record.object) {
    state_.dynamics->removeCollisionObject(record.object.get());
    record.object.reset();
  } else if (record.owner) {
    BodyRecord& owner = *record.owner;
    btRigidBody& body = *owner.body;
    // The shape goes now: nothing may point at it until the next step gives the body its new form.
    if (owner.lone == &record) {
      body.setCollisionShape(&state_.noShape);
      owner.lone = nullptr;
      dropCachedContacts(body);
    } else if (owner.compound) {
      // By its place among the children (another child may share its shape); the last child takes
      // that place, as Bullet moves it.
      auto child = std::find(owner.children.begin(), owner.children.end(), &record);
      if (child != owner.children.end()) {
        // With children A, B, C, removing A leaves C, B in both lists.
        owner.compound->removeChildShapeByIndex(static_cast<int>(child - owner.children.begin()));
        *child = owner.children.back();
        owner.children.pop_back();
      }
      owner.compound->recalculateLocalAabb();
    }
    if (body.isInWorld()) state_.dynamics->updateSingleAabb(&body);
    owner.shapeDirty = true;
    owner.massDirty = true;
  }
  if (record.owner) {
    std::erase(record.owner->colliders, &record);
    std::erase(record.owner->carried, &record);
  }
  record.owner = nullptr;
  record.built = false;
  record.shape = ShapeData{};
  structureDirty_ = true;  // built again at the next step if the component is still there
}

// Only links wheel and body; rebuildVehicle makes the vehicle later in the same build. Without a
// body above, the owner stays null and later builds try again.
void BulletBuilder::attachWheel(WheelRecord& record) {
  BodyRecord* owner = bodyAbove(*record.component);
  if (!owner) return;
  record.owner = owner;
  owner->wheels.push_back(&record);
  owner->vehicleDirty = true;
}

void BulletBuilder::detachWheel(WheelRecord& record) {
  if (!record.owner) return;
  std::erase(record.owner->wheels, &record);
  record.owner->vehicleDirty = true;
  structureDirty_ = true;
  record.owner = nullptr;
  // Clears the index and the last contact, so that the record names no ground while the wheel has
  // no vehicle.
  record.index = -1;
  record.grounded = false;
  record.hit = GroundContact{};
  record.groundObject = nullptr;
}

void BulletBuilder::dropVehicle(BodyRecord& body) {
  if (!body.vehicle) return;
  // Out of the world before it is freed, as the world keeps a plain pointer to each action.
  state_.dynamics->removeAction(body.vehicle->vehicle.get());
  body.vehicle.reset();
}

// Makes the vehicle from scratch out of the body's wheels, since Bullet's raycast vehicle can add
// wheels but not remove them.
void BulletBuilder::rebuildVehicle(BodyRecord& body) {
  body.vehicleDirty = false;
  dropVehicle(body);
  if (body.wheels.empty() || !body.body) return;
  // Wheels in creation order, whatever order they were enabled in.
  std::sort(body.wheels.begin(), body.wheels.end(), [](const WheelRecord* a, const WheelRecord* b) {
    return a->component->id() > b->component->id();
  });
  body.body->forceActivationState(DISABLE_DEACTIVATION);
  body.vehicle = std::make_unique<VehicleRecord>();
  body.vehicle->raycaster = std::make_unique<WheelRaycaster>(*state_.dynamics);
  btRaycastVehicle::btVehicleTuning tuning;
  body.vehicle->vehicle =
      std::make_unique<GroundAwareVehicle>(tuning, body.body.get(), *body.vehicle->raycaster);
  GroundAwareVehicle& vehicle = *body.vehicle->vehicle;
  vehicle.setCoordinateSystem(0, 1, 2);
  const engine::Transform& bodyTransform = body.component->transform();
  for (std::size_t i = 0; i < body.wheels.size(); ++i) {
    WheelRecord& wheel = *body.wheels[i];
    const Wheel& w = *wheel.component;
    wheel.index = static_cast<int>(i);
    Pose local = poseInAncestor(w.transform(), bodyTransform);
    // The spring hangs from its rest length above the wheel's centre, in the centre-of-mass frame.
    btVector3 connection = toBt(local.position - body.centerOfMass) + btVector3(0, w.suspensionDistance_, 0);
    tuning.m_suspensionStiffness = w.suspensionStiffness_;
    tuning.m_suspensionCompression = w.suspensionDamping_;
    tuning.m_suspensionDamping = w.suspensionDamping_;
    // Bullet wants this one in centimetres: 0.3 becomes 30.
    tuning.m_maxSuspensionTravelCm = w.suspensionDistance_ * 100.0f;
    tuning.m_frictionSlip = w.friction_;
    // Bullet's default (6000 N) lets a heavy chassis sink to the ground.
    tuning.m_maxSuspensionForce = 1e6f;
    btWheelInfo& info = vehicle.addWheel(connection, btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                         w.suspensionDistance_, w.radius_, tuning, w.steered_);
    info.m_rollInfluence = 0.3f;
    wheel.local = local;
    wheel.localStale = false;
  }
  vehicle.resetSuspension();
  for (int i = 0; i < vehicle.getNumWheels(); ++i) vehicle.updateWheelTransform(i, false);
  state_.dynamics->addAction(&vehicle);
}

// Joins the bodies where they stand now: the anchor is found in the world from the joint's own
// body and then expressed in the other's frame. No other body means the world. If a body is named
// but not built, or both are the same, no constraint is made.
void BulletBuilder::buildJoint(JointRecord& record) {
  Joint& joint = *record.component;
  RigidBody* own = joint.component<RigidBody>();
  RigidBody* other = joint.otherBody();
  BodyRecord* a = own && own->record_ ? own->record_.get() : nullptr;
  BodyRecord* b = other && other->record_ ? other->record_.get() : nullptr;
  if (!a || !a->body || (other && (!b || !b->body)) || a == b) return;
  const engine::Transform& t = joint.transform();
  glm::vec3 anchorInObject = joint.anchor() * t.worldScale();
  btVector3 pivotA = toBt(anchorInObject - a->centerOfMass);
  btTransform comA = a->body->getWorldTransform();
  btVector3 worldAnchor = comA * pivotA;
  btTransform comB = b ? b->body->getWorldTransform() : identityTransform;
  // Without rotation, body a at y 1 with pivotA at 0.5 puts the anchor at 1.5; for b at y 2,
  // pivotB is -0.5.
  btVector3 pivotB = comB.inverse() * worldAnchor;
  std::unique_ptr<btTypedConstraint> constraint;
  switch (joint.kind()) {
    case JointKind::point:
      constraint = b ? std::make_unique<btPoint2PointConstraint>(*a->body, *b->body, pivotA, pivotB)
                     : std::make_unique<btPoint2PointConstraint>(*a->body, pivotA);
      break;
    case JointKind::hinge: {
      glm::vec3 axis = static_cast<const HingeJoint&>(joint).axis();
      // Normalizing a zero axis would give NaN, so the x axis is used instead.
      if (glm::length(axis) < 1e-6f) axis = glm::vec3(1, 0, 0);
      btVector3 axisA = toBt(glm::normalize(axis));
      btVector3 axisB = comB.getBasis().transpose() * (comA.getBasis() * axisA);
      constraint = b ? std::make_unique<btHingeConstraint>(*a->body, *b->body, pivotA, pivotB, axisA, axisB)
                     : std::make_unique<btHingeConstraint>(*a->body, pivotA, axisA);
      break;
    }
    case JointKind::fixed: {
      btTransform frameA(btQuaternion::getIdentity(), pivotA);
      // Chosen so that both frames coincide at the present placement, which the joint then holds.
      btTransform frameB = comB.inverse() * comA * frameA;
      btRigidBody& bodyB = b ? *b->body : btTypedConstraint::getFixedBody();
      constraint = std::make_unique<btFixedConstraint>(*a->body, bodyB, frameA, frameB);
      break;
    }
  }
  record.constraint = std::move(constraint);
  record.bodyA = a;
  record.bodyB = b;
  record.collisions = joint.enableCollision();
  // Bullet's flag disables collisions between the two, hence the negation.
  state_.dynamics->addConstraint(record.constraint.get(), !record.collisions);
}

// Leaves structureDirty_ alone: callers that want the joint built again set it themselves.
void BulletBuilder::dropJoint(JointRecord& record) {
  if (!record.constraint) return;
  state_.dynamics->removeConstraint(record.constraint.get());
  record.constraint.reset();
  record.bodyA = record.bodyB = nullptr;
}

void BulletBuilder::dropJointsOf(const BodyRecord& body) {
  for (auto& joint : state_.joints) {
    if (joint->bodyA == &body || joint->bodyB == &body) {
      dropJoint(*joint);
      structureDirty_ = true;
    }
  }
}

Pose BulletBuilder::shapeCentre(const PhysicsCollider& collider) {
  return Pose{collider.center_ * collider.transform().worldScale(), glm::quat(1, 0, 0, 0)};
}

// On a body the pose starts from objectPose, where the physics has the body, not from its
// transform, whose drawn placement may lag behind. The local pose is worked out each time, so a
// trigger on a moving child follows it.
Pose BulletBuilder::triggerPose(const ColliderRecord& record) {
  const PhysicsCollider& component = *record.component;
  if (record.owner) {
    Pose objectLocal = poseInAncestor(component.transform(), record.owner->component->transform());
    return compose(record.owner->objectPose(), compose(objectLocal, shapeCentre(component)));
  }
  return compose(worldPose(component.transform()), shapeCentre(component));
}

// --- Keeping up with the scene ---------------------------------------------------------------------

void BulletBuilder::update() {
  // A collider switched between trigger and solid is built again as the other kind.
  if (triggerFlagsSet_) {
    triggerFlagsSet_ = false;
    for (auto& collider : state_.colliders) {
      if (collider->built && collider->trigger != collider->component->isTrigger()) detachCollider(*collider);
    }
  }
  build();
}

void BulletBuilder::followScene(const std::vector<BodyRecord*>& bodies) {
  for (BodyRecord* record : bodies) {
    followPlacement(*record);
    followCarried(*record);
  }
  // After the bodies, because a trigger on a body reads a pose that the loop above may just have
  // changed.
  for (ColliderRecord* collider : standalone_) {
    if (collider->trigger && collider->owner) {
      collider->object->setWorldTransform(toBt(triggerPose(*collider)));
    } else {
      // A fixed collider or trigger volume moved by game code moves with its object.
      Pose placed = worldPose(collider->component->transform());
      if (placed == collider->fixedPose) continue;
      collider->fixedPose = placed;
      collider->object->setWorldTransform(toBt(compose(placed, shapeCentre(*collider->component))));
      state_.dynamics->updateSingleAabb(collider->object.get());
    }
  }
}

// Carries a placement from the scene into the body. A kinematic body is given a target at each
// call; a dynamic one is touched only when the wanted pose differs from written, so that the
// physics' own result is not taken for a move by game code.
void BulletBuilder::followPlacement(BodyRecord& record) {
  RigidBody& component = *record.component;
  btRigidBody& body = *record.body;
  if (record.watching) record.polled = record.transform->parent() != nullptr;
  Pose placed = worldPose(*record.transform);
  if (record.kinematic) {
    // Unmoved by code, it stays where the physics has it (its drawn placement may lag behind).
    Pose target = placed == record.written ? record.current : placed;
    // A requested move outranks the transform, and may set only the position or only the rotation.
    if (component.hasMoveRotation_) target.rotation = component.moveRotation_;
    if (component.hasMovePosition_) target.position = component.movePosition_;
    component.hasMovePosition_ = component.hasMoveRotation_ = false;
    // Bullet takes the body's velocity from this change of placement, so friction carries what
    // stands on it.
    body.setWorldTransform(record.comTransform(target));
    return;
  }
  if (component.hasMovePosition_ || component.hasMoveRotation_) {
    if (component.hasMovePosition_) placed.position = component.movePosition_;
    if (component.hasMoveRotation_) placed.rotation = component.moveRotation_;
    component.hasMovePosition_ = component.hasMoveRotation_ = false;
  }
  if (placed != record.written) {
    // Game code placed the object: the body goes there, keeping its velocity.
    body.setWorldTransform(record.comTransform(placed));
    body.setInterpolationWorldTransform(body.getWorldTransform());
    body.activate(true);
    // Equal poses keep the next call from seeing the same move again.
    record.written = record.current = record.previous = placed;
    record.hasPrevious = false;
  }
}

void BulletBuilder::followCarried(BodyRecord& record) {
  // Children that moved on the body (a fork lifted on its mast) take their colliders along.
  for (ColliderRecord* collider : record.carried) {
    Pose objectLocal = poseInAncestor(collider->component->transform(), *record.transform);
    if (objectLocal == collider->objectLocal) continue;
    collider->objectLocal = objectLocal;
    collider->local = compose(objectLocal, shapeCentre(*collider->component));
    // Read afresh for each collider, since reshape may make or free the compound.
    btCompoundShape* compound = record.compound.get();
    if (!compound) {
      // The body's lone shape leaves the centre of mass: it needs a compound now.
      reshape(record);
      continue;
    }
    const btTransform placed = record.shapeTransform(collider->local);
    auto child = std::find(record.children.begin(), record.children.end(), collider);
    if (child != record.children.end())
      compound->updateChildTransform(static_cast<int>(child - record.children.begin()), placed, true);
    // Back at the centre of mass, a lone shape is the body's shape again.
    if (compound->getNumChildShapes() == 1 && placed == identityTransform) reshape(record);
    state_.dynamics->updateSingleAabb(record.body.get());
  }
}

}  // namespace physics
