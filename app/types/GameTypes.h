#pragma once
// Every component type of the game and its platform, registered in the order their kinds need.

namespace engine {
class ComponentRegistry;
class World;
}  // namespace engine

void registerGameTypes(engine::ComponentRegistry& registry);

// The subsystems every game world runs with: device input, physics and, unless nothing will show
// them, the cameras' draw lists.
void installGameSubsystems(engine::World& world, bool drawLists = true);
