#pragma once
// Registers the garage's components for scene files and the console: the accessory displays and
// rows (T_Exhaust, T_Guard, T_Horn and their selections), ColorPicker, plakasistem and plakacek.
//
// Order: after the on-screen controls, rendering and the kit's garage components (registerUiTypes,
// registerRenderTypes, engine::registerKitGarageTypes).

namespace engine {
class ComponentRegistry;
}  // namespace engine

void registerGarageTypes(engine::ComponentRegistry& registry);
