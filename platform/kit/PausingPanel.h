#pragma once
// A panel over a level that holds the level still while it is shown, as the pause panel does: its
// showing sets the time scale to 0, and the last pausing panel to close (or to go with its scene)
// sets it back to 1, so closing the panel resumes play and no screen reached from an open panel
// starts stopped. Panels within panels count once each: closing the inner one keeps the level held
// while the outer one is still shown.

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

namespace kit {

class PausingPanel : public engine::Component {
 public:
  void onSwitchOn() override;
  void onSwitchOff() override;

  static void describe(engine::TypeBuilder<PausingPanel>& t);
};

}  // namespace kit
