/*
 * Polls the button on its own object each frame, so listeners are called as often as frames run;
 * without a button nothing is raised.
 */
#include "platform/kit/HoldRepeater.h"

#include "platform/ui/Button.h"

namespace kit {

void HoldRepeater::onFrame() {
  if (const auto* button = component<ui::Button>(); button && button->pressed()) onHeld.invoke();
}

void HoldRepeater::describe(engine::TypeBuilder<HoldRepeater>& t) {
  t.name("HoldRepeater");
  t.about(
      "Makes a held on-screen button act every frame (the steer buttons turn the wheel a step each frame "
      "they are held).");
  t.event("onHeld", &HoldRepeater::onHeld);
}

}  // namespace kit
