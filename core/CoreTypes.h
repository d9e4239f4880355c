#pragma once
// Registers the game core's component types (level manager, result trigger, cargo mission, level
// scripts) with the registry that scene files and the console use.

namespace engine {
class ComponentRegistry;
}  // namespace engine

void registerCoreTypes(engine::ComponentRegistry& registry);
