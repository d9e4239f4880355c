#pragma once
// An on/off setting of the settings screen stored under a key of its own: 1 on, 0 off; a key the
// store does not hold reads as `onWhenMissing`. Shows the stored state when it starts and stores
// each change of its toggle (the settings "Record runs" and "Ghost lap").

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Toggle.h"

class StoredToggle : public engine::Component {
 public:
  std::string key;
  bool onWhenMissing = true;
  engine::Handle<ui::Toggle> toggle;

  // The toggle changed: stores its state.
  void store();

  void onStart() override;

  static void describe(engine::TypeBuilder<StoredToggle>& t);
};
