#include "platform/kit/PausingPanel.h"

#include <vector>

#include "platform/engine/World.h"

namespace kit {

void PausingPanel::onSwitchOn() {
  world().time().timeScale = 0.0f;
}

void PausingPanel::onSwitchOff() {
  // This panel is no longer live here: any panel found is another one still shown.
  std::vector<PausingPanel*> stillShown;
  world().findLive(stillShown);
  if (stillShown.empty()) world().time().timeScale = 1.0f;
}

void PausingPanel::describe(engine::TypeBuilder<PausingPanel>& t) {
  t.name("PausingPanel");
  t.about(
      "A panel over a level: holds the level still while it is shown; the last one to close resumes "
      "play.");
}

}  // namespace kit
