/*
 * Flips or sets the active flag of the object that `panel` refers to, looking the handle up anew
 * on each call.
 */
#include "platform/ui/PanelSwitch.h"

namespace ui {

void PanelSwitch::toggle() {
  // Goes by the panel's own flag, as isShown() does: under a switched-off parent a toggle still
  // turns it over.
  if (engine::SceneObject* target = panel.get()) target->setActive(!target->ownActive());
}

void PanelSwitch::show() {
  if (engine::SceneObject* target = panel.get()) target->setActive(true);
}

void PanelSwitch::hide() {
  if (engine::SceneObject* target = panel.get()) target->setActive(false);
}

bool PanelSwitch::isShown() const {
  const engine::SceneObject* target = panel.get();
  return target && target->ownActive();
}

void PanelSwitch::describe(engine::TypeBuilder<PanelSwitch>& t) {
  t.name("PanelSwitch");
  t.about("Opens and closes one panel of the screen: show, hide or toggle.");
  t.field("panel", &PanelSwitch::panel);
  t.action("Toggle", &PanelSwitch::toggle);
  t.action("Show", &PanelSwitch::show);
  t.action("Hide", &PanelSwitch::hide);
}

}  // namespace ui
