/*
 * Moves the tagged truck to this object's pose each time the component is switched on, and stops
 * its motion if it has a rigid body.
 */
#include "platform/kit/StartPose.h"

#include "platform/engine/World.h"
#include "platform/physics/RigidBody.h"

namespace kit {

void StartPose::placeTruck() {
  engine::SceneObject* truck = world().findTagged("Player");
  if (!truck) return;
  truck->transform().setPose(transform().position(), transform().rotation());
  if (physics::RigidBody* body = truck->component<physics::RigidBody>()) {
    // Without this, speed and spin from before the move would carry the truck off its start.
    body->setVelocity(glm::vec3(0.0f));
    body->setAngularVelocity(glm::vec3(0.0f));
  }
}

void StartPose::describe(engine::TypeBuilder<StartPose>& t) {
  t.name("StartPose");
  t.about("Where a map's level starts: when the level switches on, the player's truck is put here.");
}

}  // namespace kit
