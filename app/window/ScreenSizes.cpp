/*
 * Builds the sorted list of window sizes the game can choose from, and applies the player's choice
 * to the window. The choice is an index into that list, so its order and contents decide what a
 * stored number means.
 */
#include "app/window/ScreenSizes.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/engine/World.h"

namespace app {

void ScreenSizes::offer(SDL_Window* window, engine::World& world) {
  const int display = SDL_GetWindowDisplayIndex(window);
  SDL_DisplayMode desktop{};
  if (display < 0 || SDL_GetDesktopDisplayMode(display, &desktop) != 0) return;
  std::vector<engine::Application::ScreenSize> sizes;
  for (const auto& size : world.application().screenSizes()) {
    if (size.width <= desktop.w && size.height <= desktop.h) sizes.push_back(size);
  }
  for (int i = 0, n = SDL_GetNumDisplayModes(display); i < n; ++i) {
    SDL_DisplayMode mode{};
    if (SDL_GetDisplayMode(display, i, &mode) != 0) continue;
    sizes.push_back({mode.w, mode.h});
  }
  if (sizes.empty()) sizes.push_back({desktop.w, desktop.h});
  auto smaller = [](const auto& a, const auto& b) {
    return a.width != b.width ? a.width < b.width : a.height < b.height;
  };
  // Sorted by width, then height: 1280x720, 1280x1024, 1920x1080. The sort must come before the
  // erase, since std::unique drops only neighbouring duplicates.
  std::sort(sizes.begin(), sizes.end(), smaller);
  sizes.erase(
      std::unique(sizes.begin(), sizes.end(),
                  [](const auto& a, const auto& b) { return a.width == b.width && a.height == b.height; }),
      sizes.end());
  world.application().setScreenSizes(std::move(sizes));
}

void ScreenSizes::follow(SDL_Window* window, engine::World& world) {
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  world.application().setScreenSize({width, height});
  const int chosen = world.prefs().getInt("Resolution", -1);
  if (chosen == applied_) return;
  const bool first = applied_ == -2;
  // Noted before the tests below, so a choice made in fullscreen or outside the list is not tried
  // again until the stored value changes. A missing preference reads as -1, which still differs
  // from the initial -2.
  applied_ = chosen;
  const auto& sizes = world.application().screenSizes();
  if (first || chosen < 0 || chosen >= static_cast<int>(sizes.size())) return;
  if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) return;
  SDL_SetWindowSize(window, sizes[static_cast<std::size_t>(chosen)].width,
                    sizes[static_cast<std::size_t>(chosen)].height);
}

}  // namespace app
