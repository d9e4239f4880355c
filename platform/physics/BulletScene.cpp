#include "platform/physics/BulletScene.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/GroundAwareVehicle.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Wheel.h"

namespace physics {

namespace {

constexpr int dynamicMask = dynamicGroup | staticGroup | kinematicGroup | sensorGroup;
constexpr int kinematicMask = dynamicGroup | sensorGroup;
constexpr int staticMask = dynamicGroup;
constexpr int sensorMask = dynamicGroup | kinematicGroup;

const btTransform identityTransform = btTransform::getIdentity();

}  // namespace

Pose worldPose(const engine::Transform& t) {
  return Pose{t.position(), t.rotation()};
}

Pose poseInAncestor(const engine::Transform& t, const engine::Transform& ancestor) {
  if (&t == &ancestor) return Pose{};
  Pose pose{t.localPosition(), t.localRotation()};
  for (const engine::Transform* p = t.parent(); p && p != &ancestor; p = p->parent()) {
    pose.position = p->localPosition() + p->localRotation() * (p->localScale() * pose.position);
    pose.rotation = p->localRotation() * pose.rotation;
  }
  pose.position *= ancestor.worldScale();
  return pose;
}

BulletScene::BulletScene()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                          configuration_.get())) {
  // A box landing flat on a plane gets all its corners at once instead of one a step (which spins it).
  configuration_->setPlaneConvexMultipointIterations();
  dynamics_->setGravity(btVector3(0, -9.81f, 0));
  // The current placement, not the one a step behind.
  dynamics_->setLatencyMotionStateInterpolation(false);
}

BulletScene::~BulletScene() {
  // Components normally take their objects out when they are disabled; whatever is left goes now.
  for (auto& joint : joints_) dropJoint(*joint);
  for (auto& body : bodies_) dropVehicle(*body);
  for (auto& collider : colliders_) {
    if (collider->object) dynamics_->removeCollisionObject(collider->object.get());
    if (collider->component) collider->component->record_.reset();
  }
  for (auto& body : bodies_) {
    if (body->body) dynamics_->removeRigidBody(body->body.get());
    if (body->component) body->component->record_.reset();
  }
  for (auto& wheel : wheels_) {
    if (wheel->component) wheel->component->record_.reset();
  }
  for (auto& joint : joints_) {
    if (joint->component) joint->component->record_.reset();
  }
}

// --- Registration ----------------------------------------------------------------------------------

// A new record for `component`, kept in `records`.
template <class R, class C>
R& BulletScene::newRecord(RecordList<R>& records, C& component) {
  R& record = records.add();
  record.component = &component;
  return record;
}

// Unlinks the record's component from it, then drops the record.
template <class R>
void BulletScene::forgetRecord(RecordList<R>& records, R& record) {
  if (record.component) record.component->record_.reset();
  records.remove(record);
}

// The first live, built rigid body on `component`'s object or above it.
BodyRecord* BulletScene::bodyAbove(const engine::Component& component) {
  for (const engine::Transform* t = &component.transform(); t; t = t->parent()) {
    for (RigidBody* body : t->object().components<RigidBody>()) {
      if (body->isLive() && body->record_ && body->record_->body) return body->record_.get();
    }
  }
  return nullptr;
}

BodyRecord& BulletScene::addBody(RigidBody& body) {
  structureDirty_ = true;
  return newRecord(bodies_, body);
}

void BulletScene::removeBody(BodyRecord& record) {
  dropJointsOf(record);
  dropVehicle(record);
  for (ColliderRecord* collider : std::vector<ColliderRecord*>(record.colliders)) detachCollider(*collider);
  for (WheelRecord* wheel : std::vector<WheelRecord*>(record.wheels)) detachWheel(*wheel);
  if (record.body) dynamics_->removeRigidBody(record.body.get());
  std::erase(drawn_, &record);
  forgetRecord(bodies_, record);
  structureDirty_ = true;
  ownersChanged_ = true;
}

void BulletScene::bodySettingsChanged(BodyRecord& record) {
  if (!record.body) return;
  applyBodySettings(record);
}

ColliderRecord& BulletScene::addCollider(PhysicsCollider& collider) {
  structureDirty_ = true;
  ColliderRecord& record = newRecord(colliders_, collider);
  record.id = collider.id();
  return record;
}

void BulletScene::removeCollider(ColliderRecord& record) {
  detachCollider(record);
  forgetRecord(colliders_, record);
}

void BulletScene::colliderShapeChanged(ColliderRecord& record) {
  detachCollider(record);
  structureDirty_ = true;
}

WheelRecord& BulletScene::addWheel(Wheel& wheel) {
  structureDirty_ = true;
  return newRecord(wheels_, wheel);
}

void BulletScene::removeWheel(WheelRecord& record) {
  detachWheel(record);
  forgetRecord(wheels_, record);
}

void BulletScene::wheelSettingsChanged(WheelRecord& record) {
  if (record.owner) record.owner->vehicleDirty = true;
  structureDirty_ = true;
}

JointRecord& BulletScene::addJoint(Joint& joint) {
  structureDirty_ = true;
  return newRecord(joints_, joint);
}

void BulletScene::removeJoint(JointRecord& record) {
  dropJoint(record);
  forgetRecord(joints_, record);
}

void BulletScene::jointSettingsChanged(JointRecord& record) {
  if (!record.constraint) {
    structureDirty_ = true;
    return;
  }
  const Joint& joint = *record.component;
  bool sameBody = (joint.otherBody() ? joint.otherBody()->record_.get() : nullptr) == record.bodyB;
  if (sameBody && joint.enableCollision() != record.collisions) {
    // Bullet reads the collision setting when the constraint is added: add it again.
    dynamics_->removeConstraint(record.constraint.get());
    record.collisions = joint.enableCollision();
    dynamics_->addConstraint(record.constraint.get(), !record.collisions);
    if (!record.collisions && record.bodyB && record.bodyB->body) {
      // Contacts already found between the two would push them apart for several steps.
      btBroadphasePair* pair = broadphase_->getOverlappingPairCache()->findPair(
          record.bodyA->body->getBroadphaseHandle(), record.bodyB->body->getBroadphaseHandle());
      if (pair) broadphase_->getOverlappingPairCache()->cleanOverlappingPair(*pair, dispatcher_.get());
    }
    return;
  }
  dropJoint(record);
  structureDirty_ = true;
}

// --- Building ---------------------------------------------------------------------------------------

void BulletScene::build() {
  if (!structureDirty_) return;
  structureDirty_ = false;
  // Colliders fixed in the world go in before the bodies: Bullet works through the pairs of bodies
  // resting on the ground much faster when the ground came first.
  for (auto& collider : colliders_) {
    if (!collider->built && !collider->component->body()) attachCollider(*collider);
  }
  for (auto& body : bodies_) {
    if (!body->body) {
      buildBody(*body);
      ownersChanged_ = true;
    }
  }
  for (auto& collider : colliders_) {
    if (collider->built && ownersChanged_ && bodyAbove(*collider->component) != collider->owner) {
      detachCollider(*collider);
    }
    if (!collider->built) attachCollider(*collider);
  }
  for (auto& wheel : wheels_) {
    if (wheel->owner && ownersChanged_ && bodyAbove(*wheel->component) != wheel->owner) detachWheel(*wheel);
    if (!wheel->owner) attachWheel(*wheel);
  }
  ownersChanged_ = false;
  for (auto& body : bodies_) {
    if (body->shapeDirty) reshape(*body);
    if (body->massDirty) updateMass(*body);
    if (body->vehicleDirty) rebuildVehicle(*body);
  }
  for (auto& joint : joints_) {
    if (!joint->constraint) buildJoint(*joint);
  }
  standalone_.clear();
  triggerObjects_.clear();
  for (auto& collider : colliders_) {
    if (!collider->object) continue;
    standalone_.push_back(collider);
    if (collider->trigger) triggerObjects_.push_back(collider->object.get());
  }
  std::sort(triggerObjects_.begin(), triggerObjects_.end());
}

void BulletScene::buildBody(BodyRecord& record) {
  RigidBody& component = *record.component;
  record.transform = &component.transform();
  record.centerOfMass = component.centerOfMass_;
  Pose pose = worldPose(component.transform());
  btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &noShape_);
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
    record.body->setAngularVelocity(toBt(glm::radians(component.angularVelocity_)));
  }
}

void BulletScene::applyBodySettings(BodyRecord& record) {
  RigidBody& component = *record.component;
  btRigidBody& body = *record.body;
  if (record.kinematic != component.kinematic_ || !body.isInWorld()) {
    if (body.isInWorld()) dynamics_->removeRigidBody(&body);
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
      body.forceActivationState(record.wheels.empty() ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    }
    updateMass(record);
    dynamics_->addRigidBody(&body, record.kinematic ? kinematicGroup : dynamicGroup,
                            record.kinematic ? kinematicMask : dynamicMask);
  }
  if (component.centerOfMass_ != record.centerOfMass) {
    // The object stays where it is; the body's frame (its centre of mass) moves under it.
    Pose pose = record.objectPose();
    record.centerOfMass = component.centerOfMass_;
    record.shapeDirty = true;
    body.setWorldTransform(record.comTransform(pose));
    body.setInterpolationWorldTransform(body.getWorldTransform());
    // Cached contact points are kept in the body's frame, which just moved under them.
    dropCachedContacts(body);
    record.vehicleDirty = !record.wheels.empty();
    structureDirty_ = structureDirty_ || record.vehicleDirty;
    for (auto& joint : joints_) {
      if (joint->bodyA == &record || joint->bodyB == &record) {
        dropJoint(*joint);
        structureDirty_ = true;
      }
    }
  }
  body.setDamping(component.linearDamping_, component.angularDamping_);
  body.setFriction(component.friction_);
  body.setAngularFactor(component.lockRotation_ ? btVector3(0, 0, 0) : btVector3(1, 1, 1));
  record.massDirty = true;
  structureDirty_ = true;
}

void BulletScene::dropCachedContacts(btRigidBody& body) {
  if (!body.getBroadphaseHandle()) return;
  broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(body.getBroadphaseHandle(), dispatcher_.get());
}

void BulletScene::updateMass(BodyRecord& record) {
  record.massDirty = false;
  btRigidBody& body = *record.body;
  if (record.kinematic) {
    body.setMassProps(0.0f, btVector3(0, 0, 0));
  } else {
    float mass = std::max(record.component->mass_, 1e-3f);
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
  if (body.isInWorld()) dynamics_->updateSingleAabb(&body);
}

void BulletScene::reshape(BodyRecord& record) {
  record.shapeDirty = false;
  ColliderRecord* solid = nullptr;
  int solids = 0;
  for (ColliderRecord* collider : record.colliders) {
    if (collider->trigger) continue;
    solid = collider;
    ++solids;
  }
  btCollisionShape* shape = &noShape_;
  // Contacts with the shape itself are cheaper than with the same shape inside a compound.
  if (solids == 1 && record.shapeTransform(solid->local) == identityTransform) {
    shape = solid->shape.shape.get();
  } else if (solids > 0) {
    if (!record.compound) record.compound = std::make_unique<btCompoundShape>();
    btCompoundShape& compound = *record.compound;
    while (compound.getNumChildShapes() > 0)
      compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    for (ColliderRecord* collider : record.colliders) {
      if (!collider->trigger)
        compound.addChildShape(record.shapeTransform(collider->local), collider->shape.shape.get());
    }
    compound.recalculateLocalAabb();
    shape = &compound;
  }
  btRigidBody& body = *record.body;
  if (body.getCollisionShape() != shape) {
    body.setCollisionShape(shape);
    // Contact algorithms cached for the body's pairs depend on the shape's kind.
    dropCachedContacts(body);
  }
  if (shape != record.compound.get()) record.compound.reset();
  if (body.isInWorld()) dynamics_->updateSingleAabb(&body);
}

void BulletScene::attachCollider(ColliderRecord& record) {
  PhysicsCollider& component = *record.component;
  BodyRecord* owner = bodyAbove(component);
  if (owner && component.fixedOnly()) owner = nullptr;  // a plane or mesh never moves with a body
  record.shape = ShapeData{};
  component.buildShape(record.shape, component.transform().worldScale());
  if (!record.shape.shape) return;
  record.shape.shape->setUserPointer(&record);
  record.trigger = component.isTrigger();
  record.owner = owner;
  record.built = true;
  if (owner) {
    record.objectLocal = poseInAncestor(component.transform(), owner->component->transform());
    record.local = compose(record.objectLocal, shapeCentre(component));
    owner->colliders.push_back(&record);
    if (!record.trigger && &component.transform() != owner->transform) owner->carried.push_back(&record);
  }
  if (record.trigger) {
    record.object = std::make_unique<btCollisionObject>();
    record.object->setCollisionShape(record.shape.shape.get());
    record.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                     btCollisionObject::CF_NO_CONTACT_RESPONSE);
    record.object->setActivationState(DISABLE_DEACTIVATION);
    record.object->setUserPointer(&record);
    record.object->setUserIndex(triggerObject);
    if (owner) record.object->setIgnoreCollisionCheck(owner->body.get(), true);
    record.fixedPose = worldPose(component.transform());
    record.object->setWorldTransform(toBt(triggerPose(record)));
    dynamics_->addCollisionObject(record.object.get(), sensorGroup, sensorMask);
  } else if (owner) {
    owner->shapeDirty = true;
    owner->massDirty = true;
  } else {
    record.fixedPose = worldPose(component.transform());
    record.object = std::make_unique<btCollisionObject>();
    record.object->setCollisionShape(record.shape.shape.get());
    record.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    record.object->setFriction(component.friction_);
    record.object->setUserPointer(&record);
    record.object->setUserIndex(fixedObject);
    record.object->setWorldTransform(toBt(compose(record.fixedPose, shapeCentre(component))));
    dynamics_->addCollisionObject(record.object.get(), staticGroup, staticMask);
  }
}

void BulletScene::detachCollider(ColliderRecord& record) {
  if (!record.built) return;
  ++removals_;
  purgeContacts(record);
  if (record.object) {
    dynamics_->removeCollisionObject(record.object.get());
    record.object.reset();
  } else if (record.owner) {
    BodyRecord& owner = *record.owner;
    btRigidBody& body = *owner.body;
    // The shape goes now: nothing may point at it until the next step gives the body its new form.
    if (body.getCollisionShape() == record.shape.shape.get()) {
      body.setCollisionShape(&noShape_);
      dropCachedContacts(body);
    } else if (owner.compound) {
      owner.compound->removeChildShape(record.shape.shape.get());
    }
    if (body.isInWorld()) dynamics_->updateSingleAabb(&body);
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

void BulletScene::attachWheel(WheelRecord& record) {
  BodyRecord* owner = bodyAbove(*record.component);
  if (!owner) return;
  record.owner = owner;
  owner->wheels.push_back(&record);
  owner->vehicleDirty = true;
}

void BulletScene::detachWheel(WheelRecord& record) {
  if (!record.owner) return;
  std::erase(record.owner->wheels, &record);
  record.owner->vehicleDirty = true;
  structureDirty_ = true;
  record.owner = nullptr;
  record.index = -1;
  record.grounded = false;
  record.hit = GroundContact{};
  record.groundObject = nullptr;
}

void BulletScene::dropVehicle(BodyRecord& body) {
  if (!body.vehicle) return;
  dynamics_->removeAction(body.vehicle->vehicle.get());
  body.vehicle.reset();
}

void BulletScene::rebuildVehicle(BodyRecord& body) {
  body.vehicleDirty = false;
  dropVehicle(body);
  if (body.wheels.empty() || !body.body) return;
  // Wheels in creation order, whatever order they were enabled in.
  std::sort(body.wheels.begin(), body.wheels.end(), [](const WheelRecord* a, const WheelRecord* b) {
    return a->component->id() > b->component->id();
  });
  body.body->forceActivationState(DISABLE_DEACTIVATION);
  body.vehicle = std::make_unique<VehicleRecord>();
  body.vehicle->raycaster = std::make_unique<WheelRaycaster>(*dynamics_);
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
  dynamics_->addAction(&vehicle);
}

void BulletScene::buildJoint(JointRecord& record) {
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
  btVector3 pivotB = comB.inverse() * worldAnchor;
  std::unique_ptr<btTypedConstraint> constraint;
  switch (joint.kind()) {
    case JointKind::point:
      constraint = b ? std::make_unique<btPoint2PointConstraint>(*a->body, *b->body, pivotA, pivotB)
                     : std::make_unique<btPoint2PointConstraint>(*a->body, pivotA);
      break;
    case JointKind::hinge: {
      glm::vec3 axis = static_cast<const HingeJoint&>(joint).axis();
      if (glm::length(axis) < 1e-6f) axis = glm::vec3(1, 0, 0);
      btVector3 axisA = toBt(glm::normalize(axis));
      btVector3 axisB = comB.getBasis().transpose() * (comA.getBasis() * axisA);
      constraint = b ? std::make_unique<btHingeConstraint>(*a->body, *b->body, pivotA, pivotB, axisA, axisB)
                     : std::make_unique<btHingeConstraint>(*a->body, pivotA, axisA);
      break;
    }
    case JointKind::fixed: {
      btTransform frameA(btQuaternion::getIdentity(), pivotA);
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
  dynamics_->addConstraint(record.constraint.get(), !record.collisions);
}

void BulletScene::dropJoint(JointRecord& record) {
  if (!record.constraint) return;
  dynamics_->removeConstraint(record.constraint.get());
  record.constraint.reset();
  record.bodyA = record.bodyB = nullptr;
}

void BulletScene::dropJointsOf(const BodyRecord& body) {
  for (auto& joint : joints_) {
    if (joint->bodyA == &body || joint->bodyB == &body) {
      dropJoint(*joint);
      structureDirty_ = true;
    }
  }
}

// --- Stepping ---------------------------------------------------------------------------------------

Pose BulletScene::shapeCentre(const PhysicsCollider& collider) {
  return Pose{collider.center_ * collider.transform().worldScale(), glm::quat(1, 0, 0, 0)};
}

Pose BulletScene::triggerPose(const ColliderRecord& record) const {
  const PhysicsCollider& component = *record.component;
  if (record.owner) {
    Pose objectLocal = poseInAncestor(component.transform(), record.owner->component->transform());
    return compose(record.owner->objectPose(), compose(objectLocal, shapeCentre(component)));
  }
  return compose(worldPose(component.transform()), shapeCentre(component));
}

void BulletScene::beforeStep(float dt) {
  // A collider switched between trigger and solid is built again as the other kind.
  if (triggerFlagsSet_) {
    triggerFlagsSet_ = false;
    for (auto& collider : colliders_) {
      if (collider->built && collider->trigger != collider->component->isTrigger()) detachCollider(*collider);
    }
  }
  build();

  for (auto& record : bodies_) {
    if (!record->body) continue;
    RigidBody& component = *record->component;
    btRigidBody& body = *record->body;
    Pose placed = worldPose(*record->transform);
    if (record->kinematic) {
      // Unmoved by code, it stays where the physics has it (its drawn placement may lag behind).
      Pose target = placed == record->written ? record->current : placed;
      if (component.hasMoveRotation_) target.rotation = component.moveRotation_;
      if (component.hasMovePosition_) target.position = component.movePosition_;
      component.hasMovePosition_ = component.hasMoveRotation_ = false;
      // Bullet takes the body's velocity from this change of placement, so friction carries what
      // stands on it.
      body.setWorldTransform(record->comTransform(target));
    } else {
      if (component.hasMovePosition_ || component.hasMoveRotation_) {
        if (component.hasMovePosition_) placed.position = component.movePosition_;
        if (component.hasMoveRotation_) placed.rotation = component.moveRotation_;
        component.hasMovePosition_ = component.hasMoveRotation_ = false;
      }
      if (placed != record->written) {
        // Game code placed the object: the body goes there, keeping its velocity.
        body.setWorldTransform(record->comTransform(placed));
        body.setInterpolationWorldTransform(body.getWorldTransform());
        body.activate(true);
        record->written = record->current = record->previous = placed;
        record->hasPrevious = false;
      }
      // Bullet's angular factor only filters impulses: a frozen body also loses any spin it was given.
      if (component.lockRotation_) body.setAngularVelocity(btVector3(0, 0, 0));
      if (component.force_ != glm::vec3(0.0f) || component.torque_ != glm::vec3(0.0f)) {
        body.applyCentralForce(toBt(component.force_));
        body.applyTorque(toBt(component.torque_));
        body.activate(true);
        component.force_ = component.torque_ = glm::vec3(0.0f);
      }
    }
    // Children that moved on the body (a fork lifted on its mast) take their colliders along.
    for (ColliderRecord* collider : record->carried) {
      Pose objectLocal = poseInAncestor(collider->component->transform(), *record->transform);
      if (objectLocal == collider->objectLocal) continue;
      collider->objectLocal = objectLocal;
      collider->local = compose(objectLocal, shapeCentre(*collider->component));
      btCompoundShape* compound = record->compound.get();
      if (!compound) {
        // The body's lone shape leaves the centre of mass: it needs a compound now.
        reshape(*record);
        continue;
      }
      const btTransform placed = record->shapeTransform(collider->local);
      for (int i = 0; i < compound->getNumChildShapes(); ++i) {
        if (compound->getChildShape(i) == collider->shape.shape.get())
          compound->updateChildTransform(i, placed, true);
      }
      // Back at the centre of mass, a lone shape is the body's shape again.
      if (compound->getNumChildShapes() == 1 && placed == identityTransform) reshape(*record);
      dynamics_->updateSingleAabb(&body);
    }
    if (record->vehicle) {
      GroundAwareVehicle& vehicle = *record->vehicle->vehicle;
      std::vector<const btCollisionObject*>& ignored = record->vehicle->raycaster->ignored();
      ignored.assign(1, &body);
      for (auto& joint : joints_) {
        if (!joint->constraint || !joint->bodyB) continue;
        if (joint->bodyA == record) ignored.push_back(joint->bodyB->body.get());
        if (joint->bodyB == record) ignored.push_back(joint->bodyA->body.get());
      }
      for (WheelRecord* wheel : record->wheels) {
        const Wheel& w = *wheel->component;
        vehicle.setSteeringValue(glm::radians(w.steerAngle_), wheel->index);
        vehicle.applyEngineForce(w.motorTorque_ / w.radius_, wheel->index);
        // Bullet's brake is an impulse per step.
        vehicle.setBrake(w.brakeTorque_ / w.radius_ * dt, wheel->index);
      }
    }
  }
  for (ColliderRecord* collider : standalone_) {
    if (collider->trigger && collider->owner) {
      collider->object->setWorldTransform(toBt(triggerPose(*collider)));
    } else {
      // A fixed collider or trigger volume moved by game code moves with its object.
      Pose placed = worldPose(collider->component->transform());
      if (placed == collider->fixedPose) continue;
      collider->fixedPose = placed;
      collider->object->setWorldTransform(toBt(compose(placed, shapeCentre(*collider->component))));
      dynamics_->updateSingleAabb(collider->object.get());
    }
  }
}

void BulletScene::readWheels(BodyRecord& record) {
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

const Pose& BulletScene::wheelPose(WheelRecord& record) {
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

void BulletScene::afterStep() {
  for (auto& record : bodies_) {
    if (!record->body) continue;
    if (record->vehicle) readWheels(*record);
    // A body at rest (asleep, or a kinematic one left standing) has nothing to write.
    if (!record->kinematic && !record->body->isActive() && record->hasPrevious) {
      if (record->resting) continue;
      // Drawn where it came to rest from now on (it is still in the list from its last step awake).
      record->previous = record->current;
      record->resting = true;
      continue;
    }
    record->resting = false;
    Pose pose = record->objectPose();
    record->previous = record->hasPrevious ? record->current : pose;
    record->current = pose;
    record->hasPrevious = true;
    if (record->component->interpolate_) {
      if (!record->drawListed) drawn_.push_back(record);
      record->drawListed = true;
    } else {
      engine::Transform& t = *record->transform;
      t.setPose(pose.position, pose.rotation);
      record->written = worldPose(t);
    }
  }
}

void BulletScene::writeInterpolated(float alpha) {
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  std::size_t kept = 0;
  for (BodyRecord* record : drawn_) {
    if (record->component->interpolate_ && record->hasPrevious) {
      engine::Transform& t = *record->transform;
      glm::vec3 position = glm::mix(record->previous.position, record->current.position, alpha);
      glm::quat rotation = glm::slerp(record->previous.rotation, record->current.rotation, alpha);
      t.setPose(position, rotation);
      record->written = worldPose(t);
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

void BulletScene::step(engine::World& world, float dt) {
  beforeStep(dt);
  const bool listening = world.hasCollisionListeners();
  if (listening) {
    // How fast two bodies met is read from their velocities before the step's contacts stopped them.
    for (auto& record : bodies_) {
      if (!record->body) continue;
      record->linearBefore = record->body->getLinearVelocity();
      record->angularBefore = record->body->getAngularVelocity();
    }
  }
  // One fixed step of our own per call: with maxSubSteps 0 Bullet takes exactly `dt`.
  dynamics_->stepSimulation(dt, 0, dt);
  ++steps_;
  afterStep();
  // Every contact of the step is read before the first handler can change the world.
  collectTriggerEvents();
  collectCollisionEvents(listening);
  const long long removalsBefore = removals_;
  deliver(world, events_, contacts_, removalsBefore);
  deliver(world, enters_, touching_, removalsBefore);
}

// --- Contacts ---------------------------------------------------------------------------------------

ColliderRecord* BulletScene::colliderOf(const btCollisionObject* object, int childIndex) const {
  if (!object) return nullptr;
  if (object->getUserIndex() == fixedObject || object->getUserIndex() == triggerObject) {
    return static_cast<ColliderRecord*>(object->getUserPointer());
  }
  if (object->getUserIndex() != bodyObject) return nullptr;
  const btCollisionShape* shape = object->getCollisionShape();
  if (!shape->isCompound()) return static_cast<ColliderRecord*>(shape->getUserPointer());
  const auto& compound = *static_cast<const btCompoundShape*>(shape);
  if (childIndex < 0 || childIndex >= compound.getNumChildShapes()) {
    if (compound.getNumChildShapes() != 1) return nullptr;
    childIndex = 0;
  }
  return static_cast<ColliderRecord*>(compound.getChildShape(childIndex)->getUserPointer());
}

void BulletScene::findTriggerContacts(std::vector<ContactPair>& out) const {
  out.clear();
  const int manifolds = dispatcher_->getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
    const btCollisionObject* a = manifold->getBody0();
    const btCollisionObject* b = manifold->getBody1();
    // By address: the manifolds of sleeping bodies are many, and their objects need not be read.
    const bool aTrigger = std::binary_search(triggerObjects_.begin(), triggerObjects_.end(), a);
    const bool bTrigger = std::binary_search(triggerObjects_.begin(), triggerObjects_.end(), b);
    if (aTrigger == bTrigger) continue;
    auto* trigger = static_cast<ColliderRecord*>((aTrigger ? a : b)->getUserPointer());
    if (!trigger) continue;
    // The overlap list is only bounding boxes: a point of real contact decides. The points of one
    // manifold name one collider, or the children of one compound shape.
    const ColliderRecord* last = nullptr;
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold->getContactPoint(p);
      if (point.getDistance() >= 0.0f) continue;
      ColliderRecord* other = aTrigger ? colliderOf(b, point.m_index1) : colliderOf(a, point.m_index0);
      if (!other || other == last || other == trigger || (trigger->owner && trigger->owner == other->owner))
        continue;
      last = other;
      out.push_back(ContactPair{trigger->id, other->id, trigger, other});
    }
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

float BulletScene::closingSpeed(const btPersistentManifold& manifold, const btManifoldPoint& point) const {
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

void BulletScene::findCollisionContacts(std::vector<ContactPair>& out) const {
  out.clear();
  auto heard = [](const ColliderRecord& c) {
    return c.component->object().hasCollisionListeners() ||
           (c.owner && c.owner->component->object().hasCollisionListeners());
  };
  const int manifolds = dispatcher_->getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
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

void BulletScene::purgeContacts(const ColliderRecord& record) {
  auto involves = [&record](const ContactPair& p) { return p.first == &record || p.second == &record; };
  std::erase_if(contacts_, involves);
  std::erase_if(touching_, involves);
}

void BulletScene::collectTriggerEvents() {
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

void BulletScene::collectCollisionEvents(bool listening) {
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

void BulletScene::deliver(engine::World& world, const std::vector<ContactEvent>& events,
                          const std::vector<ContactPair>& current, long long removalsBefore) {
  if (events.empty()) return;
  auto stillThere = [this, &current, removalsBefore](const ContactEvent& event) {
    if (removals_ == removalsBefore) return true;
    auto built = [this](int id) {
      return std::any_of(colliders_.begin(), colliders_.end(),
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
