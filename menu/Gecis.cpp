/*
 * Forwards its start to a static call on the advertising manager and keeps no state.
 */
#include "menu/Gecis.h"

#include "services/AdManager.h"

void Gecis::onStart() {
  AdManager::InsterstitialGoster();
}

void Gecis::describe(engine::TypeBuilder<Gecis>& t) {
  t.name("Gecis");
  t.about("Shows an interstitial advert whenever its scene or panel starts.");
}
