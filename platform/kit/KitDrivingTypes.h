#pragma once
// Registers the truck kit's driving parts: steering wheel, camera manager, guide light, checkpoint
// gate, trailer coupling, held-button repeater, trail mark, vehicle spawner and chase camera, after
// the kit's vehicle parts (registerKitTypes). Register the on-screen controls' kinds first so the
// steering wheel's rectangle can be written in files. Safe to call more than once.

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace kit {

void registerKitDrivingTypes(engine::ComponentRegistry& registry);

}  // namespace kit
