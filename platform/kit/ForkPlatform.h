#pragma once
// The forklift platform on the truck's front. Its object (tagged "ForkPlatform") is a child of the
// truck with solid colliders that are part of the truck's rigid body; raising and lowering move the
// object along the truck's up axis between two limits, and a cargo piece on it rides along by contact
// and friction, as on any part of the truck.

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

namespace kit {

class ForkPlatform final : public engine::Component {
 public:
  float lowest = -0.3f;    // lowest local height of the platform, metres
  float highest = 2.0f;    // highest local height
  float liftSpeed = 0.6f;  // metres per second

  // Actions for the lift buttons: pressed (true) starts moving, released (false) stops.
  void raise(bool pressed) { raising_ = pressed; }
  void lower(bool pressed) { lowering_ = pressed; }
  bool raising() const { return raising_; }
  bool lowering() const { return lowering_; }
  // The platform's local height.
  float height() const;

  void onPhysicsStep() override;

  static void describe(engine::TypeBuilder<ForkPlatform>& t);

 private:
  bool raising_ = false;
  bool lowering_ = false;
};

}  // namespace kit
