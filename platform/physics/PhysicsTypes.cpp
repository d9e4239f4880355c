/*
 * Adds the rigid body, the colliders, the wheel and the joints to the registry it is given.
 */
#include "platform/physics/PhysicsTypes.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/PointJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/Wheel.h"

namespace physics {

void registerPhysicsTypes(engine::ComponentRegistry& registry) {
  // RigidBody stands for the whole group: when it is found, the other types are taken as
  // registered too. Adding RigidBody alone beforehand would therefore keep the rest out.
  if (registry.find(typeid(RigidBody))) return;
  registry.add<RigidBody>();
  registry.add<BoxCollider>();
  registry.add<SphereCollider>();
  registry.add<CapsuleCollider>();
  registry.add<MeshCollider>();
  registry.add<PlaneCollider>();
  registry.add<Wheel>();
  registry.add<PointJoint>();
  registry.add<HingeJoint>();
  registry.add<FixedJoint>();
}

}  // namespace physics
