/*
 * Holds an on/off state that is stored before listeners run, so they read the new one; property
 * writes use the quiet setter and raise nothing.
 */
#include "platform/ui/Toggle.h"

namespace engine {

Toggle::Toggle(const Toggle& other) : Component(other), rect(other.rect), checked_(other.checked_) {}

void Toggle::setChecked(bool on) {
  if (on == checked_) return;
  checked_ = on;
  onValueChanged.invoke(on);
}

void Toggle::describe(TypeBuilder<Toggle>& t) {
  t.name("Toggle");
  t.field("rect", &Toggle::rect);
  t.property("checked", &Toggle::checked, &Toggle::setCheckedQuietly);
  t.event("onValueChanged", &Toggle::onValueChanged);
}

}  // namespace engine
