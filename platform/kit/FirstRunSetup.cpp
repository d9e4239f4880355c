#include "platform/kit/FirstRunSetup.h"

#include <string_view>

#include "platform/engine/World.h"
#include "platform/kit/AccessoryKind.h"
#include "platform/kit/KitKeys.h"

namespace kit {

void FirstRunSetup::onCreate() {
  prefs::PrefStore& prefs = world().prefs();
  if (prefs.hasKey(KitKeys::firstRunDone)) return;
  // With the file read, the marker's absence means a new store or one cleared since: the values are
  // written over whatever was stored after the clear. A guest run (its file could not be read) plays
  // with them as start values only; nothing of that run reaches the file.
  const bool overwrite = prefs.fileRead();
  auto write = [&prefs, overwrite](std::string_view key, int value) {
    if (overwrite) {
      prefs.setInt(key, value);
    } else {
      prefs.setDefaultInt(key, value);
    }
  };
  write(KitKeys::ambientSound, 3);
  write(kitKey(KitKeys::truckColor, 0), 0);
  write(kitKey(KitKeys::truckColor, 1), 1);
  write(KitKeys::levelXp, 1);
  write(KitKeys::coins, startCoins);
  for (int truck = 0; truck < trucksWithAccessories; ++truck) {
    for (AccessoryKind kind : accessoryKinds) write(kitKey(truck, accessoryWord(kind), 0), KitKeys::owned);
  }
  write(KitKeys::firstRunDone, 1);
}

void FirstRunSetup::describe(engine::TypeBuilder<FirstRunSetup>& t) {
  t.name("FirstRunSetup");
  t.about(
      "Writes the kit's first-run values once on a fresh store: ambient sound on, the first trucks' colours, "
      "the start coins and the first item of every accessory kind.");
  t.field("startCoins", &FirstRunSetup::startCoins);
}

}  // namespace kit
