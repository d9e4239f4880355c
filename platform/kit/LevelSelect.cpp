/*
 * Turns a press on a level button into a stored level index and the load of that map's scene. The
 * index is stored before the load is asked for, so the map can read it.
 */
#include "platform/kit/LevelSelect.h"

#include "platform/engine/World.h"

namespace kit {

void LevelSelect::selectLevel(int index) {
  // The default levelCount of 0 refuses every index.
  if (index < 0 || index >= levelCount) return;
  world().prefs().setInt(levelKey, index);
  if (loadingBar) loadingBar->setActive(true);
  world().scenes().loadScene(mapScene);
}

void LevelSelect::describe(engine::TypeBuilder<LevelSelect>& t) {
  t.name("LevelSelect");
  t.about("The level selection of one map: a level button stores the chosen level and loads the map.");
  t.field("levelKey", &LevelSelect::levelKey);
  t.field("mapScene", &LevelSelect::mapScene);
  t.field("levelCount", &LevelSelect::levelCount);
  t.field("loadingBar", &LevelSelect::loadingBar);
  t.action("selectLevel", &LevelSelect::selectLevel);
}

}  // namespace kit
