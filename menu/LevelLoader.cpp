/*
 * Holds the level switch that both maps' loaders share, and runs it at start for the first map
 * with its stored index.
 */
#include "menu/LevelLoader.h"

#include "core/Vocabulary.h"
#include "platform/engine/World.h"

void showOnlyLevel(const std::vector<engine::Handle<engine::SceneObject>>& levels, int chosen) {
  // Everything goes off before one goes on, so an object listed twice still ends up active when
  // chosen.
  for (const auto& level : levels) {
    if (level) level->setActive(false);
  }
  if (chosen < 0 || chosen >= static_cast<int>(levels.size())) return;
  if (engine::SceneObject* level = levels[static_cast<std::size_t>(chosen)].get()) level->setActive(true);
}

void LevelLoader::onStart() {
  showOnlyLevel(Levels, world().prefs().getInt(Keys::truckLevelId));
}

void LevelLoader::describe(engine::TypeBuilder<LevelLoader>& t) {
  t.name("LevelLoader");
  t.about("Switches on the level of the first map that the player chose, and every other level off.");
  t.field("Levels", &LevelLoader::Levels);
}
