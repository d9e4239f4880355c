#pragma once
// Registers the menu and settings components and the game's actions on the kit's panels.
//
// Order: after registerUiTypes, registerAudioTypes, registerRenderTypes and the kit's registrations
// (fields hold toggles, dropdowns, sliders, texts, audio sources and cameras).

namespace engine {
class ComponentRegistry;
}  // namespace engine

void registerMenuTypes(engine::ComponentRegistry& registry);
