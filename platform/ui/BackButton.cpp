/*
 * Walks the back buttons from last to first and clicks the first usable one, passing over objects
 * that have no Button.
 */
#include "platform/ui/BackButton.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"

namespace ui {

bool BackButton::pressTopmost(engine::World& world) {
  const std::vector<BackButton*> all = world.findAll<BackButton>();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    Button* button = (*it)->component<Button>();
    if (button && button->usable()) return button->click();
  }
  return false;
}

}  // namespace ui
