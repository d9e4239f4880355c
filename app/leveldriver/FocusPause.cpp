/*
 * Pauses a running level by clicking its own pause button, found by what its click calls, not by
 * its name.
 */
#include "app/leveldriver/FocusPause.h"

#include <typeinfo>
#include <vector>

#include "core/GameManager.h"
#include "platform/engine/SceneRuntime.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"

namespace app {

engine::SceneObject* pauseForLostFocus(engine::World& world) {
  const engine::SceneRuntime* runtime = world.tryOf<engine::SceneRuntime>();
  if (!runtime || !GameManager::Instance || world.time().timeScale == 0.0f) return nullptr;
  const std::vector<ui::Button*> buttons = world.findAll<ui::Button>();
  // Goes from the last button to the first; the click comes last in the test, so only a matching
  // button is clicked, and the search goes on if the click is not taken.
  for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
    ui::Button& button = **it;
    if (button.usable() && runtime->calls(button, "onClick", typeid(GameManager), "Pause") && button.click())
      return &button.object();
  }
  return nullptr;
}

}  // namespace app
