#pragma once
// Every component type of the game and its platform, registered in the order their kinds need.

namespace engine {
class ComponentRegistry;
}

void registerGameTypes(engine::ComponentRegistry& registry);
