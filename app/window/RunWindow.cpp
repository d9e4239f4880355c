#include "app/window/RunWindow.h"

#include <cstdio>

#include <SDL.h>

#include "app/window/GameWindow.h"

namespace app {

bool displayAvailable() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
  return true;
}

int runWindow(engine::World& world, engine::Console& console, const WindowOptions& options) {
  GameWindow window(world, console, options);
  std::string error;
  if (!window.open(error)) {
    std::fprintf(stderr, "error: the window cannot open: %s\n", error.c_str());
    return 1;
  }
  return window.run();
}

}  // namespace app
