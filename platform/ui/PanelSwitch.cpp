/*
 * Switches a panel through its handle, which is resolved on every call, so a panel that is gone
 * leaves nothing to switch and isShown() returns false.
 */
#include "platform/ui/PanelSwitch.h"

namespace engine {

void PanelSwitch::toggle() {
  // Flips the panel's own flag, even when an inactive parent is what hides it.
  if (SceneObject* target = panel.get()) target->setActive(!target->ownActive());
}

void PanelSwitch::show() {
  if (SceneObject* target = panel.get()) target->setActive(true);
}

void PanelSwitch::hide() {
  if (SceneObject* target = panel.get()) target->setActive(false);
}

bool PanelSwitch::isShown() const {
  const SceneObject* target = panel.get();
  return target && target->ownActive();
}

void PanelSwitch::describe(TypeBuilder<PanelSwitch>& t) {
  t.name("PanelSwitch");
  t.field("panel", &PanelSwitch::panel);
  t.action("Toggle", &PanelSwitch::toggle);
  t.action("Show", &PanelSwitch::show);
  t.action("Hide", &PanelSwitch::hide);
}

}  // namespace engine
