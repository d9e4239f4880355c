/*
 * Applies the showOnlyLevel switch to its own list at start, using the index that
 * LevelCompletePanelActions advances before it reloads the scene.
 */
#include "menu/Levelloaderiki.h"

#include "core/Vocabulary.h"
#include "menu/LevelLoader.h"
#include "platform/engine/World.h"

void Levelloaderiki::onStart() {
  showOnlyLevel(Levels, world().prefs().getInt(Keys::truckLevelIdMap2));
}

void Levelloaderiki::describe(engine::TypeBuilder<Levelloaderiki>& t) {
  t.name("Levelloaderiki");
  t.about("Switches on the level of the second map that the player chose, and every other level off.");
  t.field("Levels", &Levelloaderiki::Levels);
}
