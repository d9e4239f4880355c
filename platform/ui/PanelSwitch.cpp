#include "platform/ui/PanelSwitch.h"

namespace engine {

void PanelSwitch::toggle() {
  if (GameObject* target = panel.get()) target->setActive(!target->activeSelf());
}

void PanelSwitch::show() {
  if (GameObject* target = panel.get()) target->setActive(true);
}

void PanelSwitch::hide() {
  if (GameObject* target = panel.get()) target->setActive(false);
}

bool PanelSwitch::isShown() const {
  const GameObject* target = panel.get();
  return target && target->activeSelf();
}

void PanelSwitch::describe(TypeBuilder<PanelSwitch>& t) {
  t.name("PanelSwitch");
  t.field("panel", &PanelSwitch::panel);
  t.action("Toggle", &PanelSwitch::toggle);
  t.action("Show", &PanelSwitch::show);
  t.action("Hide", &PanelSwitch::hide);
}

}  // namespace engine
