#pragma once
// Every component type of the game and its platform, registered in the order their kinds need.

namespace engine {
class ComponentRegistry;
class World;
}  // namespace engine

namespace console {
class Console;
}  // namespace console

void registerGameTypes(engine::ComponentRegistry& registry);

// Sets up a game world: every backend the game uses (device input, physics, the cameras' draw
// lists unless nothing will show them, the advertising, game-services and review SDKs, the focus of
// the pad and arrow keys on the on-screen controls, and the scene runtime of `registry`). Components and the
// front-end reach them with world.of<T>().
void installGameBackends(engine::World& world, const engine::ComponentRegistry& registry,
                         bool drawLists = true);

// The console commands of the game's platform: the input devices', the on-screen controls', what
// the rendering and the sound sources print, the simulated SDKs' and the driver's controls
// (DriverCommands.h).
void addGameCommands(console::Console& console, engine::World& world);
