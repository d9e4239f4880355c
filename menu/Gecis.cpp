#include "menu/Gecis.h"

#include "services/AdManager.h"

void Gecis::start() {
  AdManager::InsterstitialGoster();
}

void Gecis::describe(engine::TypeBuilder<Gecis>& t) {
  t.name("Gecis");
}
