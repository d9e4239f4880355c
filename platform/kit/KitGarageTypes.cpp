/*
 * Adds the garage and money components to a registry, preceded by the enum and the struct that the
 * shop's fields are written with. ShopWindow marks the whole set as registered, so a later call
 * returns at once.
 */
#include "platform/kit/KitGarageTypes.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/kit/AccessoryKind.h"
#include "platform/kit/ColorLoader.h"
#include "platform/kit/FirstRunSetup.h"
#include "platform/kit/HornUnit.h"
#include "platform/kit/MoneyDisplay.h"
#include "platform/kit/PartRenewer.h"
#include "platform/kit/ShopWindow.h"
#include "platform/kit/StoredTextShown.h"

namespace kit {

void registerKitGarageTypes(engine::ComponentRegistry& registry) {
  if (registry.find(typeid(ShopWindow))) return;
  // The two kinds have tests of their own, so one that is already registered is not added twice
  // even when ShopWindow is still absent.
  if (!registry.findKind<AccessoryKind>()) {
    registry.addEnum<AccessoryKind>("AccessoryKind", {{"Ring", AccessoryKind::Ring},
                                                      {"Horn", AccessoryKind::Horn},
                                                      {"Guard", AccessoryKind::Guard},
                                                      {"Roof", AccessoryKind::Roof},
                                                      {"Exhaust", AccessoryKind::Exhaust}});
  }
  // The shelf is described member by member, so a list added to ShopShelf needs its own line here
  // to be known to the registry.
  if (!registry.findKind<ShopShelf>()) {
    registry.addStruct<ShopShelf>("ShopShelf")
        .member("prices", &ShopShelf::prices)
        .member("locks", &ShopShelf::locks)
        .member("priceLabels", &ShopShelf::priceLabels);
  }
  registry.add<ShopWindow>();
  registry.add<MoneyDisplay>();
  registry.add<HornUnit>();
  registry.add<ColorLoader>();
  registry.add<FirstRunSetup>();
  registry.add<PartRenewer>();
  registry.add<StoredTextShown>();
}

}  // namespace kit
