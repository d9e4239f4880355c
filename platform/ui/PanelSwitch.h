#pragma once
// Opens and closes one panel of the screen: a button's Toggle shows the panel when it is hidden and
// hides it when it is shown; Show and Hide set it outright. Without a panel (never set, or
// destroyed) every action does nothing.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"

namespace ui {

class PanelSwitch : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> panel;

  void toggle();
  void show();
  void hide();
  // True while the panel is switched on (its own flag, whatever its parents do).
  bool isShown() const;

  static void describe(engine::TypeBuilder<PanelSwitch>& t);
};

}  // namespace ui
