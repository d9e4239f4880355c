#pragma once
// The hidden objects of a scene whose opening shows controls (panels, dialogs, pages), but not the
// steering layout the level did not choose: only one of those is ever shown. The layout and contrast
// tests open each in turn.

#include <set>
#include <vector>

#include "app/overlay/ScreenControls.h"
#include "driving/InputSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace overlay_test {

inline std::vector<engine::SceneObject*> hiddenPanels(engine::World& world) {
  std::set<const engine::SceneObject*> layouts;
  if (auto* driver = world.findFirst<InputSystem>()) {
    layouts.insert(driver->sWheel.get());
    layouts.insert(driver->arrowKeys.get());
  }
  std::vector<engine::SceneObject*> panels;
  for (const auto& object : world.objects()) {
    if (!object->isAlive() || object->ownActive() || layouts.count(object.get())) continue;
    object->setActive(true);
    bool shows = false;
    for (const app::ScreenControls& c : app::ScreenControls::gather(world))
      for (const engine::Transform* t = &c.object->transform(); t && !shows; t = t->parent())
        shows = &t->object() == object.get();
    object->setActive(false);
    if (shows) panels.push_back(object.get());
  }
  return panels;
}

}  // namespace overlay_test
