#pragma once
// Keeps its object above the player's truck (the object tagged "Player", looked up while there is
// none), at a height, without turning it: the guide arrow rides over the truck and points its own way.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeBuilder.h"

namespace kit {

class FollowAbove : public engine::Component {
 public:
  float height = 5.0f;  // metres above the truck's origin

  void onLateFrame() override;

  static void describe(engine::TypeBuilder<FollowAbove>& t);

 private:
  engine::Handle<engine::Transform> target_;
};

}  // namespace kit
