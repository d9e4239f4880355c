#pragma once
// Where a level of a map starts: when the level switches on, the player's truck (found by its
// "Player" tag) is put at this object's position and rotation. A map holds one truck and many
// levels, each with its own start; the map's level loader switches the chosen level on as the scene
// starts, before the truck's body is built at the first physics step, so the body starts there.

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

namespace kit {

class StartPose : public engine::Component {
 public:
  // Puts the truck here (nothing when the scene has none).
  void placeTruck();

  void onSwitchOn() override { placeTruck(); }

  static void describe(engine::TypeBuilder<StartPose>& t);
};

}  // namespace kit
