#pragma once
// Registers the kit's menu screens: the level-complete panel, the vehicle picker, the upgrade screen,
// the level selection, the play counters and the levels' start poses. Safe to call more than once.
//
// Order: after registerUiTypes and registerKitGarageTypes (fields hold texts and the money display).

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace kit {

void registerKitMenuTypes(engine::ComponentRegistry& registry);

}  // namespace kit
