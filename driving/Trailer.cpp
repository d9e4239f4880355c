/*
 * Sets up the body at start, then each frame copies every physical wheel's pose to the visible
 * wheel at the same index. The drive torque follows in the same frame, but only while isActive is
 * set, so the visible wheels also turn on an uncoupled trailer.
 */
#include "driving/Trailer.h"

#include <cstddef>

#include "platform/engine/SceneObject.h"
#include "platform/kit/GuideLight.h"
#include "platform/physics/Joint.h"

// The light and the joint are both optional; the flag is set even where neither is present, and
// the flag alone decides whether onFrame drives the wheels.
void Trailer::SetActive(bool state) {
  isActive = state;
  if (auto* light = component<kit::GuideLight>()) light->setEnabled(state);
  if (auto* joint = component<physics::Joint>()) joint->setEnableCollision(state);
}

void Trailer::onStart() {
  // The body to balance is reached through the first wheel, so with an empty list or an unset
  // first entry the centre of mass stays as it was.
  if (!Wheel_Colliders.empty() && Wheel_Colliders.front()) {
    if (physics::RigidBody* body = Wheel_Colliders.front()->body()) body->setCenterOfMass(centerOfMass);
  }
  rigid = component<physics::RigidBody>();
  if (rigid) rigid->setInterpolate(true);
}

void Trailer::onFrame() {
  // A wheel without a visible model (a shorter list, an empty entry) is simply not drawn.
  for (std::size_t i = 0; i < Wheel_Colliders.size(); ++i) {
    physics::Wheel* wheel = Wheel_Colliders[i].get();
    engine::Transform* model = i < Wheel_Transforms.size() ? Wheel_Transforms[i].get() : nullptr;
    if (!wheel || !model) continue;
    glm::vec3 position;
    glm::quat rotation;
    wheel->pose(position, rotation);
    model->setPose(position, rotation);
  }
  if (!isActive) return;
  for (const auto& handle : Wheel_Colliders) {
    // A wheel off the ground is given 0 outright, not skipped.
    if (physics::Wheel* wheel = handle.get()) wheel->setMotorTorque(wheel->isGrounded() ? wheelTorque : 0.0f);
  }
}

void Trailer::describe(engine::TypeBuilder<Trailer>& t) {
  t.name("Trailer");
  t.about(
      "The trailer: its visible wheels follow its physical ones and, once coupled to the truck, it rolls "
      "along behind it.");
  t.field("Wheel_Colliders", &Trailer::Wheel_Colliders);
  t.field("Wheel_Transforms", &Trailer::Wheel_Transforms);
  t.field("centerOfMass", &Trailer::centerOfMass);
  t.field("isActive", &Trailer::isActive);
  t.action("SetActive", &Trailer::SetActive);
}
