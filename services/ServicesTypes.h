#pragma once
// Registers the components of the adverts and online services: AdManager, Review, GPGSign and
// GPGSendScore (with the advertising SDK's value types they use).

namespace engine {
class ComponentRegistry;
}  // namespace engine

void registerServicesTypes(engine::ComponentRegistry& registry);
