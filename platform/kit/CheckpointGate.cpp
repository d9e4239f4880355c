/*
 * While active, the gate scales itself around the size saved in onCreate. The player's entry
 * advances the nearest route above it, then switches the gate's object off.
 */
#include "platform/kit/CheckpointGate.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/engine/Collider.h"
#include "platform/engine/World.h"
#include "platform/kit/CheckpointRoute.h"

namespace kit {

void CheckpointGate::onCreate() {
  restScale_ = transform().localScale();
}

void CheckpointGate::onFrame() {
  // Wrapped to one swing, so the phase stays small however long the gate is shown; at speed 2, a
  // 0.02 s frame adds 0.04.
  phase_ = std::fmod(phase_ + pulseSpeed * world().time().frameTime, 1.0f);
  const float swing = 1.0f + pulseAmount * std::sin(phase_ * glm::two_pi<float>());
  // Scales from the saved size, as scaling the current one would compound each frame.
  transform().setLocalScale(restScale_ * swing);
}

void CheckpointGate::onTriggerBegin(engine::Collider& other) {
  if (!other.object().hasTag("Player")) return;
  if (engine::Transform* parent = transform().parent()) {
    if (auto* route = parent->object().findInParents<CheckpointRoute>()) route->advanceRoute();
  }
  object().setActive(false);
}

void CheckpointGate::describe(engine::TypeBuilder<CheckpointGate>& t) {
  t.name("CheckpointGate");
  t.about(
      "A gate of a checkpoint route: pulses while shown, and when the truck drives through it moves the "
      "route on and hides.");
  t.field("pulseAmount", &CheckpointGate::pulseAmount);
  t.field("pulseSpeed", &CheckpointGate::pulseSpeed);
}

}  // namespace kit
