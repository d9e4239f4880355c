#pragma once
// Internal to platform/physics: the Bullet objects behind the physics components and the step that
// drives them. Only sources of platform/physics include this header (it needs Bullet's include path).

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/physics/RecordList.h"
#include "platform/physics/Wheel.h"

namespace engine {
class Collider;
class Transform;
class World;
}  // namespace engine

namespace physics {

class Joint;
class PhysicsCollider;
class RigidBody;
class WheelRaycaster;
class GroundAwareVehicle;

inline btVector3 toBt(const glm::vec3& v) {
  return btVector3(v.x, v.y, v.z);
}
inline glm::vec3 toGlm(const btVector3& v) {
  return glm::vec3(v.x(), v.y(), v.z());
}
inline btQuaternion toBt(const glm::quat& q) {
  return btQuaternion(q.x, q.y, q.z, q.w);
}
inline glm::quat toGlm(const btQuaternion& q) {
  return glm::quat(q.w(), q.x(), q.y(), q.z());
}

// A placement without scale.
struct Pose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  friend bool operator==(const Pose&, const Pose&) = default;
};
inline btTransform toBt(const Pose& p) {
  return btTransform(toBt(p.rotation), toBt(p.position));
}
// A move by `v` without turning.
inline btTransform translation(const glm::vec3& v) {
  return btTransform(btQuaternion::getIdentity(), toBt(v));
}
inline Pose toPose(const btTransform& t) {
  return Pose{toGlm(t.getOrigin()), toGlm(t.getRotation())};
}
inline Pose compose(const Pose& a, const Pose& b) {
  return Pose{a.position + a.rotation * b.position, a.rotation * b.rotation};
}
inline Pose inverse(const Pose& p) {
  glm::quat r = glm::inverse(p.rotation);
  return Pose{r * -p.position, r};
}
// World placement of an object.
Pose worldPose(const engine::Transform& t);
// Placement of `t` in the frame of its ancestor `ancestor` (scale of the chain applied to positions).
Pose poseInAncestor(const engine::Transform& t, const engine::Transform& ancestor);

// What kind of Bullet object a btCollisionObject is (its user index).
enum ObjectKind : int { bodyObject = 1, fixedObject = 2, triggerObject = 3 };

// Collision filter groups: sensors never test static geometry (cost, and flicker on big meshes).
enum FilterGroup : int { dynamicGroup = 1, staticGroup = 2, kinematicGroup = 4, sensorGroup = 16 };

// A collider's shape as Bullet sees it, with the data a mesh shape points into.
struct ShapeData {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btStridingMeshInterface> mesh;
  std::vector<btScalar> vertices;
  std::vector<int> indices;
};

struct BodyRecord;

struct ColliderRecord {
  PhysicsCollider* component = nullptr;
  int id = 0;
  bool built = false;
  bool trigger = false;
  ShapeData shape;
  BodyRecord* owner = nullptr;                // body this collider is part of (or a trigger riding on)
  std::unique_ptr<btCollisionObject> object;  // a fixed collider or a trigger volume
  Pose local;                                 // placement in the owner object's frame (center included)
  Pose objectLocal;                           // the collider object's placement in the owner's frame
  Pose fixedPose;                             // world placement of a fixed collider as built
};

struct WheelRecord {
  Wheel* component = nullptr;
  BodyRecord* owner = nullptr;
  int index = -1;  // in the owner's vehicle
  bool grounded = false;
  GroundContact hit;
  Pose local;               // wheel placement in the owner object's frame after the last step (see wheelPose)
  bool localStale = false;  // the last step moved the wheel: `local` is worked out when asked for
  const btCollisionObject* groundObject = nullptr;
  int groundChild = -1;
};

struct VehicleRecord {
  std::unique_ptr<WheelRaycaster> raycaster;
  std::unique_ptr<GroundAwareVehicle> vehicle;
};

struct JointRecord {
  Joint* component = nullptr;
  std::unique_ptr<btTypedConstraint> constraint;
  BodyRecord* bodyA = nullptr;
  BodyRecord* bodyB = nullptr;  // nullptr: jointed to the world
  bool collisions = false;      // as built
};

// Starts on a cache line: what each step reads of a resting body is in the first one.
struct alignas(64) BodyRecord {
  RigidBody* component = nullptr;
  engine::Transform* transform = nullptr;  // the component's, at hand for each step
  std::unique_ptr<btRigidBody> body;       // built at the next step
  std::unique_ptr<VehicleRecord> vehicle;
  std::vector<ColliderRecord*> carried;  // solid colliders on child objects, which may move on the body
  bool kinematic = false;                // as built
  bool hasPrevious = false;
  bool resting = false;     // asleep since the step before last: previous is current, nothing to do
  bool drawListed = false;  // in the scene's list of interpolating bodies to draw
  glm::vec3 centerOfMass{0.0f};
  Pose written;            // object placement last written to (or taken from) the Transform
  Pose previous, current;  // object placement after the step before last and after the last step

  // The body's shape: its one solid collider's own shape when that sits at the centre of mass,
  // otherwise a compound of all of them (only then is there one).
  std::unique_ptr<btCompoundShape> compound;
  std::vector<ColliderRecord*> colliders;  // solid ones and triggers riding on the body, as attached
  std::vector<WheelRecord*> wheels;
  bool vehicleDirty = false;
  bool massDirty = false;
  bool shapeDirty = false;  // colliders came or went, or the centre of mass moved under them
  // Velocities as the last step began (taken only while something listens for collisions).
  btVector3 linearBefore{0, 0, 0};
  btVector3 angularBefore{0, 0, 0};
  // The body's frame sits at the centre of mass, the object's at its placement.
  btTransform comTransform(const Pose& objectPose) const {
    return toBt(objectPose) * translation(centerOfMass);
  }
  Pose objectPose() const {
    // Most bodies have their centre of mass at their placement: no shift (the product would give
    // the same numbers).
    if (centerOfMass == glm::vec3(0.0f)) return toPose(body->getWorldTransform());
    return toPose(body->getWorldTransform() * translation(-centerOfMass));
  }
  // Where a shape placed at `local` in the object's frame sits in the body's frame.
  btTransform shapeTransform(const Pose& local) const { return translation(-centerOfMass) * toBt(local); }
};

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

class BulletScene {
 public:
  BulletScene();
  BulletScene(const BulletScene&) = delete;
  BulletScene& operator=(const BulletScene&) = delete;
  ~BulletScene();

  btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }
  long long stepCount() const { return steps_; }

  BodyRecord& addBody(RigidBody& body);
  void removeBody(BodyRecord& record);
  // Mass, kinematic flag, centre of mass, damping, friction or rotation freeze changed.
  void bodySettingsChanged(BodyRecord& record);

  ColliderRecord& addCollider(PhysicsCollider& collider);
  void removeCollider(ColliderRecord& record);
  void colliderShapeChanged(ColliderRecord& record);
  // Some collider's trigger flag was set: the next step looks for colliders that changed kind.
  void colliderTriggerChanged() { triggerFlagsSet_ = true; }

  WheelRecord& addWheel(Wheel& wheel);
  void removeWheel(WheelRecord& record);
  void wheelSettingsChanged(WheelRecord& record);
  // The wheel's placement in its body object's frame after the last step.
  const Pose& wheelPose(WheelRecord& record);

  JointRecord& addJoint(Joint& joint);
  void removeJoint(JointRecord& record);
  void jointSettingsChanged(JointRecord& record);

  // One physics step of `dt` seconds, trigger and collision events included.
  void step(engine::World& world, float dt);
  // While a collision enter is being delivered: how fast the two colliders met along the contact
  // normal, m/s; 0 otherwise.
  float impactSpeed() const { return impactSpeed_; }
  // Writes interpolating bodies' drawn placements, `alpha` of the way from the previous step's.
  void writeInterpolated(float alpha);

 private:
  void build();
  void buildBody(BodyRecord& body);
  void applyBodySettings(BodyRecord& body);
  void updateMass(BodyRecord& body);
  // Gives the body the form its solid colliders call for (see BodyRecord::compound).
  void reshape(BodyRecord& body);
  template <class R, class C>
  static R& newRecord(RecordList<R>& records, C& component);
  template <class R>
  static void forgetRecord(RecordList<R>& records, R& record);
  static BodyRecord* bodyAbove(const engine::Component& component);
  // The collider's centre, scaled with its object, as a placement in the object's frame.
  static Pose shapeCentre(const PhysicsCollider& collider);
  // Cached contact points and algorithms of the body's pairs go (its shape or frame changed).
  void dropCachedContacts(btRigidBody& body);
  void attachCollider(ColliderRecord& record);
  void detachCollider(ColliderRecord& record);
  void attachWheel(WheelRecord& record);
  void detachWheel(WheelRecord& record);
  void rebuildVehicle(BodyRecord& body);
  void dropVehicle(BodyRecord& body);
  void buildJoint(JointRecord& joint);
  void dropJoint(JointRecord& joint);
  void dropJointsOf(const BodyRecord& body);
  void purgeContacts(const ColliderRecord& record);
  ColliderRecord* colliderOf(const btCollisionObject* object, int childIndex) const;
  Pose triggerPose(const ColliderRecord& record) const;

  void beforeStep(float dt);
  void afterStep();
  void readWheels(BodyRecord& body);
  void findTriggerContacts(std::vector<ContactPair>& out) const;
  void findCollisionContacts(std::vector<ContactPair>& out) const;
  float closingSpeed(const btPersistentManifold& manifold, const btManifoldPoint& point) const;
  void collectTriggerEvents();
  void collectCollisionEvents(bool listening);
  void deliver(engine::World& world, const std::vector<ContactEvent>& events,
               const std::vector<ContactPair>& current, long long removalsBefore);

  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
  // The shape of every body without a solid collider: touches nothing.
  btCompoundShape noShape_{false};

  // In creation order, so that every run builds and steps the same way.
  RecordList<BodyRecord> bodies_;
  RecordList<ColliderRecord> colliders_;
  RecordList<WheelRecord> wheels_;
  RecordList<JointRecord> joints_;
  // The colliders with an object of their own (fixed ones and trigger volumes), in creation order;
  // made again by each build.
  std::vector<ColliderRecord*> standalone_;
  // Interpolating bodies that moved in the last steps, and so have placements to draw between them.
  std::vector<BodyRecord*> drawn_;
  std::vector<const btCollisionObject*> triggerObjects_;  // their Bullet objects, by address
  bool structureDirty_ = false;
  bool triggerFlagsSet_ = false;
  bool ownersChanged_ = false;

  std::vector<ContactPair> contacts_;  // trigger contacts of the last step, sorted
  std::vector<ContactPair> touching_;  // solid contacts of the last step that someone listens to, sorted
  std::vector<ContactPair> found_;     // scratch for the step's contacts
  std::vector<ContactEvent> events_;   // scratch for the step's trigger events
  std::vector<ContactEvent> exits_;
  std::vector<ContactEvent> enters_;  // scratch for the step's collision enters
  float impactSpeed_ = 0.0f;
  long long removals_ = 0;  // colliders taken out of the physics so far
  long long steps_ = 0;
};

}  // namespace physics
