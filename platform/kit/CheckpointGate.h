#pragma once
// A gate of a checkpoint route, on a trigger volume that is a child of the route's object. When the
// player's truck ("Player") drives into it, it asks the route above it to advance, then hides
// itself. While shown it pulses gently in size so the driver sees it.

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

namespace kit {

class CheckpointGate : public engine::Component {
 public:
  float pulseAmount = 0.1f;  // the size swings by this fraction either way
  float pulseSpeed = 2.0f;   // swings per second

  void onCreate() override;
  void onFrame() override;
  void onTriggerBegin(engine::Collider& other) override;

  static void describe(engine::TypeBuilder<CheckpointGate>& t);

 private:
  glm::vec3 restScale_{1.0f};
  float phase_ = 0.0f;
};

}  // namespace kit
