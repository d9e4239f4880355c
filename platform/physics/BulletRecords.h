#pragma once
// Internal to platform/physics: what the physics scene keeps for each body, collider, wheel and joint
// component, next to the Bullet objects made for it.

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>

#include "platform/physics/Pose.h"
#include "platform/physics/Wheel.h"

namespace physics {

class Joint;
class PhysicsCollider;
class RigidBody;
class WheelRaycaster;
class GroundAwareVehicle;

// What kind of Bullet object a btCollisionObject is (its user index).
enum ObjectKind : int { bodyObject = 1, fixedObject = 2, triggerObject = 3 };

// Collision filter groups: sensors never test static geometry (cost, and flicker on big meshes).
enum FilterGroup : int { dynamicGroup = 1, staticGroup = 2, kinematicGroup = 4, sensorGroup = 16 };

// A collider's shape as Bullet sees it, with the data a mesh shape points into.
struct ShapeData {
  std::shared_ptr<btCollisionShape> shape;  // boxes of one size share theirs (SharedShapes)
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

// Starts on a cache line: what each step reads of a resting body is in the first one, so that a
// step's walks over the bodies read their records in order and nothing else of a body at rest.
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
  bool watching = false;    // its Transform sets its mark at each change (it had no other watcher)
  bool polled = false;      // looked at every step: a parent may move it, or its Transform is not watched
  bool listed = false;      // in the stepper's list of bodies to look at every step
  bool visiting = false;    // in this step's list of bodies to look at
  // Set (true) when anything but the physics placed the object (its Transform does it), game code
  // pushed, spun, woke or asked to move the body, or its settings changed: the next step looks at it
  // (see BodyMarks).
  bool* mark = nullptr;
  std::uint64_t serial = 0;  // creation order: the steps look at bodies in this order
  glm::vec3 centerOfMass{0.0f};
  Pose written;            // object placement last written to (or taken from) the Transform
  Pose previous, current;  // object placement after the step before last and after the last step

  // The body's shape: its one solid collider's own shape when that sits at the centre of mass,
  // otherwise a compound of all of them (only then is there one).
  std::unique_ptr<btCompoundShape> compound;
  // The collider whose shape is the body's (without a compound), or the colliders of the compound's
  // children, child by child: what a contact with the body touched (see colliderOf).
  ColliderRecord* lone = nullptr;
  std::vector<ColliderRecord*> children;
  std::vector<ColliderRecord*> colliders;  // solid ones and triggers riding on the body, as attached
  std::vector<WheelRecord*> wheels;
  bool vehicleDirty = false;
  bool massDirty = false;
  bool shapeDirty = false;  // colliders came or went, or the centre of mass moved under them
  // Velocities as the last step began (taken only while something listens for collisions).
  btVector3 linearBefore{0, 0, 0};
  btVector3 angularBefore{0, 0, 0};
  void lookNext() {
    if (mark) *mark = true;
  }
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

// The collider behind a Bullet object (a child of a body's compound shape, by its index), or nullptr.
ColliderRecord* colliderOf(const btCollisionObject* object, int childIndex);

}  // namespace physics
