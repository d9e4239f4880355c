/*
 * Guards the button's events: click() and press() need usable(), and press() and release() pair up
 * through the held flag, which click() ignores.
 */
#include "platform/ui/Button.h"

namespace ui {

Button::Button(const Button& other)
    : engine::Component(other), acceptsInput(other.acceptsInput), rect(other.rect) {}

bool Button::click() {
  if (!usable()) return false;
  ++uses_;
  onClick.invoke();
  return true;
}

bool Button::press() {
  if (!usable() || pressed_) return false;
  pressed_ = true;
  ++uses_;
  onPress.invoke();
  return true;
}

// Checks only the held flag, so a button that stopped accepting input mid-press still raises
// onRelease.
bool Button::release() {
  if (!pressed_) return false;
  pressed_ = false;
  onRelease.invoke();
  return true;
}

void Button::describe(engine::TypeBuilder<Button>& t) {
  t.name("Button");
  t.about("A push button on the screen; its click calls the actions bound to it.");
  t.field("acceptsInput", &Button::acceptsInput);
  t.field("rect", &Button::rect);
  t.event("onClick", &Button::onClick);
  t.event("onPress", &Button::onPress);
  t.event("onRelease", &Button::onRelease);
}

}  // namespace ui
