#include "platform/kit/FirstRunSetup.h"

#include "platform/engine/World.h"
#include "platform/kit/AccessoryKind.h"
#include "platform/kit/KitKeys.h"

namespace kit {

void FirstRunSetup::onCreate() {
  prefs::PrefStore& prefs = world().prefs();
  if (prefs.hasKey(KitKeys::firstRunDone)) return;
  prefs.setDefaultInt(KitKeys::ambientSound, 3);
  prefs.setDefaultInt(kitKey(KitKeys::truckColor, 0), 0);
  prefs.setDefaultInt(kitKey(KitKeys::truckColor, 1), 1);
  prefs.setDefaultInt(KitKeys::levelXp, 1);
  prefs.setDefaultInt(KitKeys::coins, startCoins);
  for (int truck = 0; truck < trucksWithAccessories; ++truck) {
    for (AccessoryKind kind : accessoryKinds)
      prefs.setDefaultInt(kitKey(truck, accessoryWord(kind), 0), KitKeys::owned);
  }
  prefs.setDefaultInt(KitKeys::firstRunDone, 1);
}

void FirstRunSetup::describe(engine::TypeBuilder<FirstRunSetup>& t) {
  t.name("FirstRunSetup");
  t.about(
      "Writes the kit's first-run values once on a fresh store: ambient sound on, the first trucks' colours, "
      "the start coins and the first item of every accessory kind.");
  t.field("startCoins", &FirstRunSetup::startCoins);
}

}  // namespace kit
