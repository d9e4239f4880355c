/*
 * Assembles the truck and trailer templates from their layout tables and places and joins a
 * trailer behind a truck. Both builders share the helpers for body, box colliders and wheels; the
 * truck adds its tag, its drive and a fork child with its own colliders. To hitch a pair, the
 * trailer is first placed with trailerPositionBehind and then joined with coupleTrailer, both
 * given the same trailer layout so that the tow eye agrees.
 */
#include "platform/kit/TruckTemplate.h"

#include "platform/engine/World.h"
#include "platform/kit/ForkPlatform.h"
#include "platform/kit/VehicleDrive.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PointJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Wheel.h"

namespace kit {

namespace {

void addBoxes(engine::SceneObject& object, const std::vector<BoxPlacement>& boxes) {
  for (const BoxPlacement& box : boxes) {
    auto& collider = object.add<physics::BoxCollider>();
    collider.setCenter(box.center);
    collider.setSize(box.size);
  }
}

// Each wheel gets its own child object, because its position is set as that object's local
// position. Radius and suspension travel are shared by the whole set.
void addWheels(engine::World& world, engine::SceneObject& root, const std::vector<WheelPlacement>& wheels,
               float radius, float suspension) {
  for (const WheelPlacement& placement : wheels) {
    engine::SceneObject& object = world.createObject(placement.name, &root.transform());
    object.transform().setLocalPosition(placement.position);
    auto& wheel = object.add<physics::Wheel>();
    wheel.setRadius(radius);
    wheel.setSuspensionDistance(suspension);
    wheel.setSteered(placement.steered);
    wheel.setDriven(placement.driven);
  }
}

// Returns the body so that a caller can set more on it, as the truck does with its friction.
physics::RigidBody& addBody(engine::SceneObject& root, float mass, const glm::vec3& centerOfMass) {
  auto& body = root.add<physics::RigidBody>();
  body.setMass(mass);
  body.setCenterOfMass(centerOfMass);
  body.setAngularDamping(0.1f);
  return body;
}

}  // namespace

engine::SceneObject& buildTruckTemplate(engine::World& world, const TruckLayout& layout) {
  engine::SceneObject& truck = world.createTemplate("Truck");
  truck.setTag("Player");
  // Grippy, so that a load on the fork holds through a hard stop.
  addBody(truck, layout.mass, layout.centerOfMass).setFriction(1.0f);
  addBoxes(truck, layout.body);
  truck.add<VehicleDrive>();
  addWheels(world, truck, layout.wheels, layout.wheelRadius, layout.suspensionDistance);
  engine::SceneObject& fork = world.createObject("Fork", &truck.transform());
  fork.setTag("ForkPlatform");
  fork.transform().setLocalPosition(layout.forkPosition);
  addBoxes(fork, layout.fork);
  auto& platform = fork.add<ForkPlatform>();
  // Taken from the same value that places the fork, -0.36 by default, so a changed layout moves
  // both together.
  platform.lowest = layout.forkPosition.y;
  return truck;
}

engine::SceneObject& buildTrailerTemplate(engine::World& world, const TrailerLayout& layout) {
  engine::SceneObject& trailer = world.createTemplate("Trailer");
  addBody(trailer, layout.mass, layout.centerOfMass);
  addBoxes(trailer, layout.body);
  addWheels(world, trailer, layout.wheels, layout.wheelRadius, layout.suspensionDistance);
  return trailer;
}

glm::vec3 trailerPositionBehind(const engine::SceneObject& truck, const TruckLayout& truckLayout,
                                const TrailerLayout& trailerLayout) {
  const engine::Transform& t = truck.transform();
  // The default hitches differ by (0, 0.4, -3.8) - (0, 0.4, 3.6) = (0, 0, -7.4), so the trailer's
  // root goes 7.4 m behind the truck's. The offset is turned by the truck's rotation, hence the
  // trailer must take that rotation too.
  return t.position() + t.rotation() * (truckLayout.hitch - trailerLayout.hitch);
}

physics::PointJoint& coupleTrailer(engine::SceneObject& trailer, engine::SceneObject& truck,
                                   const TrailerLayout& trailerLayout) {
  auto& joint = trailer.add<physics::PointJoint>();
  // The joint sits on the trailer, so its anchor is the trailer's hitch and not the truck's.
  joint.setAnchor(trailerLayout.hitch);
  joint.setEnableCollision(false);
  joint.setOtherBody(truck.component<physics::RigidBody>());
  return joint;
}

}  // namespace kit
