#pragma once
// Makes a held on-screen button act every frame: while the Button on the same object is pressed,
// onHeld is raised once per frame (the steer buttons turn the wheel a step each frame they are held).

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/TypeBuilder.h"

namespace kit {

class HoldRepeater : public engine::Component {
 public:
  HoldRepeater() = default;
  // A copy keeps no listeners (see Button).
  HoldRepeater(const HoldRepeater& other) : engine::Component(other) {}

  engine::Event<> onHeld;

  void onFrame() override;

  static void describe(engine::TypeBuilder<HoldRepeater>& t);
};

}  // namespace kit
