/*
 * Holds the toggle's notifying setter, its copy and its scene description; setChecked stores the
 * new state before raising the event, so a listener calling checked() reads it.
 */
#include "platform/ui/Toggle.h"

namespace ui {

Toggle::Toggle(const Toggle& other) : engine::Component(other), rect(other.rect), checked_(other.checked_) {}

void Toggle::setChecked(bool on) {
  if (on == checked_) return;
  checked_ = on;
  onValueChanged.invoke(on);
}

void Toggle::describe(engine::TypeBuilder<Toggle>& t) {
  t.name("Toggle");
  t.about("An on/off switch on the screen.");
  t.field("rect", &Toggle::rect);
  // Loading goes through the quiet setter, so a scene's saved state starts no listeners.
  t.property("checked", &Toggle::checked, &Toggle::setCheckedQuietly);
  t.event("onValueChanged", &Toggle::onValueChanged);
}

}  // namespace ui
