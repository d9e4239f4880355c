#pragma once
// Registers the physics components for scene files and the console: RigidBody, the colliders
// (BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, PlaneCollider, each with isTrigger,
// center and friction), Wheel and the joints (PointJoint, HingeJoint, FixedJoint, with the connected
// body as a reference to a RigidBody). Safe to call more than once.
//
// Files set the values the body, shape or joint is built with at the next physics step after it is
// enabled; the console's "set" changes a built one through the same setters.
//
// Order: needs no other registration first; the physics library has no value types of its own.

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace physics {

void registerPhysicsTypes(engine::ComponentRegistry& registry);

}  // namespace physics
