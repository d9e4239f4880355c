#pragma once
// Registers the truck kit's garage and money components for scene files and the console: the shop's
// purchase window (ShopWindow, with its "ShopShelf" lists and the "AccessoryKind" names), the money
// display, the horn, the colour loader and the first-run set-up. Safe to call more than once.
//
// Order: register the on-screen controls and rendering first (registerUiTypes, registerRenderTypes,
// registerAudioTypes): the shop's labels, the loader's material and the horn's source are theirs.

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace kit {

void registerKitGarageTypes(engine::ComponentRegistry& registry);

}  // namespace kit
