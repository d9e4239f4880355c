/*
 * Carries out the panel's buttons through the world's quality, preference and scene services and
 * the store-page helper. Most are a single call; Continuemap2 is the one whose steps depend on
 * order, because the level it stores is picked up by Levelloaderiki when the reloaded scene
 * starts.
 */
#include "menu/LevelCompletePanelActions.h"

#include "core/ClampedMath.h"
#include "core/StorePage.h"
#include "core/Vocabulary.h"
#include "menu/Levelloaderiki.h"
#include "platform/engine/World.h"
#include "platform/kit/LevelCompletePanel.h"

void LevelCompletePanelActions::kalitele() {
  world().quality().setLevel(0, true);
}

void LevelCompletePanelActions::Continuemap2() {
  // The panel is optional here: without one on this object, the level still advances and the scene
  // still reloads.
  if (auto* panel = component<kit::LevelCompletePanel>()) panel->showLoading();
  prefs::PrefStore& prefs = world().prefs();
  int next = addClamped(prefs.getInt(Keys::truckLevelIdMap2), 1);
  // Past the map's last level the map starts again from its first, so the reloaded map always has
  // a level to play (an index beyond the list would leave every level off).
  if (const Levelloaderiki* map = world().findFirst<Levelloaderiki>()) {
    // With 10 levels, a stored 8 gives 9, the last level, and a stored 9 gives 10, which becomes
    // 0. A stored -5 gives -4 and also becomes 0. Without a Levelloaderiki in the scene there is
    // no list to compare with, so the raised index is stored as it is.
    if (next < 0 || next >= static_cast<int>(map->Levels.size())) next = 0;
  }
  // Must come before the load, or the restarted level loader could read the old index and show the
  // same level again.
  prefs.setInt(Keys::truckLevelIdMap2, next);
  world().scenes().loadScene(world().scenes().activeSceneName());
}

void LevelCompletePanelActions::anamenu() {
  world().scenes().loadScene(SceneNames::garage);
}
// Leads to the same scene as anamenu; both are registered as actions, so a button may be bound to
// either.
void LevelCompletePanelActions::oyungir() {
  world().scenes().loadScene(SceneNames::garage);
}
void LevelCompletePanelActions::drift() {
  world().scenes().loadScene(SceneNames::drift);
}

void LevelCompletePanelActions::oyver() {
  openStorePage(world(), storeHost, StorePages::detailsPath, otherAppPackage);
}
void LevelCompletePanelActions::more() {
  openStorePage(world(), storeHost, StorePages::developerPath, developerId);
}

void LevelCompletePanelActions::describe(engine::TypeBuilder<LevelCompletePanelActions>& t) {
  t.name("LevelCompletePanelActions");
  t.about(
      "The game's own buttons on the level-complete panel: lowest graphics, the second map's next level, the "
      "garage, the drift scene and the store pages.");
  t.field("storeHost", &LevelCompletePanelActions::storeHost);
  t.field("otherAppPackage", &LevelCompletePanelActions::otherAppPackage);
  t.field("developerId", &LevelCompletePanelActions::developerId);
  t.action("kalitele", &LevelCompletePanelActions::kalitele);
  t.action("Continuemap2", &LevelCompletePanelActions::Continuemap2);
  t.action("anamenu", &LevelCompletePanelActions::anamenu);
  t.action("oyungir", &LevelCompletePanelActions::oyungir);
  t.action("drift", &LevelCompletePanelActions::drift);
  t.action("oyver", &LevelCompletePanelActions::oyver);
  t.action("more", &LevelCompletePanelActions::more);
}
