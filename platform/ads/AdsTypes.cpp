/*
 * Gives two advertising enums their text names in the component registry, adding each one only if
 * the registry does not know it yet.
 */
#include "platform/ads/AdsTypes.h"

#include "platform/ads/AdTypes.h"
#include "platform/engine/ComponentRegistry.h"

namespace ads {

void registerAdsTypes(engine::ComponentRegistry& registry) {
  // Each enum has its own check, so a repeated call adds nothing, and one enum being registered
  // already does not keep the other from being added.
  if (!registry.findKind<AdPosition>()) {
    registry.addEnum<AdPosition>("AdPosition", {{"top", AdPosition::top},
                                                {"bottom", AdPosition::bottom},
                                                {"topLeft", AdPosition::topLeft},
                                                {"topRight", AdPosition::topRight},
                                                {"bottomLeft", AdPosition::bottomLeft},
                                                {"bottomRight", AdPosition::bottomRight},
                                                {"center", AdPosition::center}});
  }
  // The names are listed by hand here: an enumerator added to ScreenOrientation has no text name
  // until it gets an entry in this list.
  if (!registry.findKind<ScreenOrientation>()) {
    registry.addEnum<ScreenOrientation>("ScreenOrientation",
                                        {{"portrait", ScreenOrientation::portrait},
                                         {"portraitUpsideDown", ScreenOrientation::portraitUpsideDown},
                                         {"landscapeLeft", ScreenOrientation::landscapeLeft},
                                         {"landscapeRight", ScreenOrientation::landscapeRight},
                                         {"autoRotation", ScreenOrientation::autoRotation}});
  }
}

}  // namespace ads
