/*
 * Runs the world in a window that lives only for this call.
 */
#include "app/window/RunWindow.h"

#include "app/window/GameWindow.h"

namespace app {

std::optional<int> runWindow(engine::World& world, console::Console& console, const WindowOptions& options,
                             std::string& why) {
  GameWindow window(world, console, options);
  // Nullopt means opening failed, distinct from any exit code.
  if (!window.open(why)) return std::nullopt;
  return window.run();
}

}  // namespace app
