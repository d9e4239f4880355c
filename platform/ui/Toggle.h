#pragma once
// An on/off switch. Setting it from code raises onValueChanged exactly as the player's change does,
// and only when the state really changes. Scene loading sets the state without notifying.
//
// Copies keep the state but not the listeners (see Button).

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/ScreenRect.h"

namespace ui {

class Toggle : public engine::Component {
 public:
  Toggle() = default;
  Toggle(const Toggle& other);

  ScreenRect rect;
  engine::Event<bool> onValueChanged;  // carries the new state

  bool checked() const { return checked_; }
  // Sets the state; raises onValueChanged when it changed.
  void setChecked(bool on);
  void setCheckedQuietly(bool on) { checked_ = on; }

  static void describe(engine::TypeBuilder<Toggle>& t);

 private:
  bool checked_ = false;
};

}  // namespace ui
