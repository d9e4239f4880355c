#pragma once
// The trailer: places its visible wheels at their physical wheels' poses, sets the body's centre of
// mass and, while coupled (isActive), gives its grounded wheels a small drive torque so it rolls along
// behind the truck. The kit's coupling trigger sets isActive when it joins trailer and truck. A
// visible wheel takes the wheel's pose as it is: a model that must lie turned in it (a cylinder laid
// on its side as a tyre) is turned inside its own object, as a child of the placed one.

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/kit/TowedTrailer.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Wheel.h"

class Trailer : public kit::TowedTrailer {
 public:
  std::vector<engine::Handle<physics::Wheel>> Wheel_Colliders;
  std::vector<engine::Handle<engine::Transform>> Wheel_Transforms;  // same order as Wheel_Colliders
  glm::vec3 centerOfMass{0.0f};                                     // in the body's local coordinates

  // Drive torque on each grounded wheel while coupled, newton-metres.
  static constexpr float wheelTorque = 0.5f;

  // Couples or uncouples as far as the trailer is concerned: the flag, the guide light on this
  // object, and collisions with the body it is jointed to.
  void SetActive(bool state);

  void onStart() override;
  void onFrame() override;

  static void describe(engine::TypeBuilder<Trailer>& t);

 private:
  engine::Handle<physics::RigidBody> rigid;
};
