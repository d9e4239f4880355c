/*
 * Carries out the money panel's own buttons: two coin packs that go through addCoins, a stored
 * flag for adverts, and a reload of the scene. The coin balance lives in the preference store, not
 * in this component.
 */
#include "menu/MoneyDisplayActions.h"

#include "core/ClampedMath.h"
#include "core/Vocabulary.h"
#include "platform/engine/World.h"
#include "platform/kit/MoneyDisplay.h"

void MoneyDisplayActions::addCoins(int amount) {
  prefs::PrefStore& prefs = world().prefs();
  // The sum stops at the int limits: a balance of 2147483600 plus 50000 becomes 2147483647 and
  // does not wrap to a negative number.
  prefs.setInt(Keys::coins, addClamped(prefs.getInt(Keys::coins), amount));
  // The label follows the stored balance, so the player sees what was added.
  if (auto* display = component<kit::MoneyDisplay>()) display->refresh();
}

void MoneyDisplayActions::bir() {
  addCoins(smallPack);
}
void MoneyDisplayActions::iki() {
  addCoins(largePack);
}

void MoneyDisplayActions::noads() {
  // The flag is set before save, so that the save includes it.
  world().prefs().setInt(Keys::ads, 1);
  world().prefs().save();
}

void MoneyDisplayActions::tekrargameS() {
  world().scenes().loadScene(world().scenes().activeSceneIndex());
}

void MoneyDisplayActions::describe(engine::TypeBuilder<MoneyDisplayActions>& t) {
  t.name("MoneyDisplayActions");
  t.about(
      "The game's own buttons on the money panel: the coin packs, removing the adverts and replaying the "
      "scene.");
  t.action("bir", &MoneyDisplayActions::bir);
  t.action("iki", &MoneyDisplayActions::iki);
  t.action("noads", &MoneyDisplayActions::noads);
  t.action("tekrargameS", &MoneyDisplayActions::tekrargameS);
}
