#include "platform/kit/StartPose.h"

#include "platform/engine/World.h"
#include "platform/physics/RigidBody.h"

namespace engine {

void StartPose::placeTruck() {
  SceneObject* truck = world().findTagged("Player");
  if (!truck) return;
  truck->transform().setPose(transform().position(), transform().rotation());
  if (RigidBody* body = truck->component<RigidBody>()) {
    body->setVelocity(glm::vec3(0.0f));
    body->setAngularVelocity(glm::vec3(0.0f));
  }
}

void StartPose::describe(TypeBuilder<StartPose>& t) {
  t.name("StartPose");
}

}  // namespace engine
