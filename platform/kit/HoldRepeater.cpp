#include "platform/kit/HoldRepeater.h"

#include "platform/ui/Button.h"

namespace engine {

void HoldRepeater::onFrame() {
  if (const auto* button = component<Button>(); button && button->pressed()) onHeld.invoke();
}

void HoldRepeater::describe(TypeBuilder<HoldRepeater>& t) {
  t.name("HoldRepeater");
  t.event("onHeld", &HoldRepeater::onHeld);
}

}  // namespace engine
