#pragma once
// The trailer-coupling trigger: a trigger volume at the trailer's tow eye, a child of the level's
// checkpoint route. When the player's truck ("Player") backs into it, it joins the trailer to the
// truck with a ball joint at the tow eye (no collisions between the two), marks the trailer coupled
// and asks the route above it to advance, so the route begins with the coupling. It couples once,
// and then raises onCoupled, which the level binds to what comes with a coupled trailer.

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"

namespace kit {

class TrailerCoupling : public engine::Component {
 public:
  TrailerCoupling() = default;
  // A copy keeps no listeners: the scene runtime binds copies afresh.
  TrailerCoupling(const TrailerCoupling& other)
      : engine::Component(other), trailer(other.trailer), towEye(other.towEye) {}

  engine::Handle<engine::SceneObject> trailer;  // the trailer to couple (it carries a rigid body)
  glm::vec3 towEye{0.0f, 0.4f, 3.6f};           // the joint's point, in the trailer's own coordinates
  bool coupled() const { return coupled_; }     // the joint has been made
  engine::Event<> onCoupled;                    // raised once, when the joint is made

  void onTriggerBegin(engine::Collider& other) override;

  static void describe(engine::TypeBuilder<TrailerCoupling>& t);

 private:
  bool coupled_ = false;
};

}  // namespace kit
