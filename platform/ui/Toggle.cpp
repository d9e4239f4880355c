#include "platform/ui/Toggle.h"

namespace engine {

Toggle::Toggle(const Toggle& other) : Component(other), rect(other.rect), isOn_(other.isOn_) {}

void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  onValueChanged.invoke(on);
}

void Toggle::describe(TypeBuilder<Toggle>& t) {
  t.name("Toggle");
  t.field("rect", &Toggle::rect);
  t.property("isOn", &Toggle::isOn, &Toggle::setIsOnWithoutNotify);
  t.event("onValueChanged", &Toggle::onValueChanged);
}

}  // namespace engine
