#pragma once
// The desktop front-end's entry point for the executable.

#include <optional>
#include <string>

#include "app/window/WindowOptions.h"

namespace console {
class Console;
}  // namespace console

namespace engine {
class World;
}  // namespace engine

namespace app {

// Runs the game in a window until the player quits (or the frames run out): the exit code. When no
// window can open, nothing has run: the result is empty and `why` says what the system refused.
std::optional<int> runWindow(engine::World& world, console::Console& console, const WindowOptions& options,
                             std::string& why);

}  // namespace app
