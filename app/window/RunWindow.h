#pragma once
// The desktop front-end's entry points for the executable.

#include "app/window/WindowOptions.h"

namespace engine {
class Console;
class World;
}  // namespace engine

namespace app {

// True when a display is there to open a window on (SDL's video starts).
bool displayAvailable();
// Runs the game in a window until the player quits (or the frames run out); the exit code.
int runWindow(engine::World& world, engine::Console& console, const WindowOptions& options);

}  // namespace app
