#pragma once
// The flashing guide light: two lamps, left and right, of which the one on the side nearer the
// target flashes while the component is enabled and has a target. Without a target, or disabled,
// both lamps are dark.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeBuilder.h"

namespace kit {

class GuideLight : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> leftLamp;
  engine::Handle<engine::SceneObject> rightLamp;
  engine::Handle<engine::Transform> target;  // where to guide the driver; empty: no guidance
  float flashInterval = 0.4f;                // seconds on, then as many off

  // The lamp that flashes now: -1 left, +1 right, 0 none.
  int flashingSide() const { return side_; }

  void onFrame() override;
  void onSwitchOff() override;

  static void describe(engine::TypeBuilder<GuideLight>& t);

 private:
  void show(bool left, bool right);

  int side_ = 0;
  float phase_ = 0.0f;
};

}  // namespace kit
