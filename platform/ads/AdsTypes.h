#pragma once
// Registers the advertising SDK's value types that scene files name: the banner position
// ("AdPosition") and the screen orientation ("ScreenOrientation"). Safe to call more than once.

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace ads {

void registerAdsTypes(engine::ComponentRegistry& registry);

}  // namespace ads
