#pragma once
// Registers the driving components (driver input, trailer, skid marks, upgrades, restart key,
// checkpoint route, lap clock, moving platform, fork aid) with the registry that scene files and the
// console use, together with the kit's driving parts they rely on.

namespace engine {
class ComponentRegistry;
}  // namespace engine

void registerDrivingTypes(engine::ComponentRegistry& registry);
