#pragma once
// A push button. The window, the console and tests act as the player through click(), press() and
// release(); a player can use a button only while it accepts input, is enabled and on an active object.
//
// Copies (of a template) keep the button's settings but not its listeners: whoever added a listener
// adds it again to the copy, with references that point into the copy.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/ScreenRect.h"

namespace ui {

class Button : public engine::Component {
 public:
  Button() = default;
  Button(const Button& other);

  bool acceptsInput = true;
  ScreenRect rect;

  engine::Event<> onClick;    // a completed click (down and up on the button)
  engine::Event<> onPress;    // the pointer went down on the button (held controls: throttle, steer)
  engine::Event<> onRelease;  // ... and up again after a press

  // A click by the player: raises onClick; false (and nothing raised) when the button cannot be used.
  bool click();
  // The pointer goes down on the button: raises onPress; false when it cannot be used or is held.
  bool press();
  // The pointer goes up after a press: raises onRelease; false when the button was not pressed.
  bool release();
  bool pressed() const { return pressed_; }
  // Clicks and presses the button took so far (a click's sound follows it).
  int uses() const { return uses_; }
  // Interactable, enabled and on an active object.
  bool usable() const { return acceptsInput && isLive(); }

  // A held press ends without onRelease: the button is gone from the screen.
  void onSwitchOff() override { pressed_ = false; }

  static void describe(engine::TypeBuilder<Button>& t);

 private:
  bool pressed_ = false;
  int uses_ = 0;
};

}  // namespace ui
