/*
 * Turns the parsed options and the presence of a display into one launch mode by ordered tests,
 * where the first match wins.
 */
#include "app/launch/LaunchDecision.h"

#include <cstdlib>

namespace app {

LaunchDecision decideLaunch(const LaunchRequest& request) {
  const bool askedHeadless = request.headless || request.console;
  // Refusals come first, so a window option never falls through to a headless mode that would
  // ignore it.
  if (request.windowOption && askedHeadless)
    return {LaunchMode::refused,
            request.windowOptionName + " needs the window: not with --headless, --console or --exec"};
  if (request.windowOption && !request.display)
    return {LaunchMode::refused, request.windowOptionName +
                                     " needs a window, and there is no display (DISPLAY and "
                                     "WAYLAND_DISPLAY are not set)"};
  if (request.display && !askedHeadless) return {LaunchMode::window, {}};
  // Reached only when headless was asked for or there is no display; --scene without a display
  // therefore gives the console, not the demo.
  if (request.console || request.chosenRun) return {LaunchMode::console, {}};
  return {LaunchMode::demo, {}};
}

bool displayNamed() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

}  // namespace app
