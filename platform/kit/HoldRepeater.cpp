#include "platform/kit/HoldRepeater.h"

#include "platform/ui/Button.h"

namespace kit {

void HoldRepeater::onFrame() {
  if (const auto* button = component<ui::Button>(); button && button->pressed()) onHeld.invoke();
}

void HoldRepeater::describe(engine::TypeBuilder<HoldRepeater>& t) {
  t.name("HoldRepeater");
  t.event("onHeld", &HoldRepeater::onHeld);
}

}  // namespace kit
