#pragma once
// The window and the display's sizes: which sizes the display offers (for the settings' resolution
// list) and the player's stored choice ("Resolution", an index into that list) applied to the window.

struct SDL_Window;

namespace engine {
class World;
}  // namespace engine

namespace app {

class ScreenSizes {
 public:
  // Tells the game which window sizes the display offers (at most the display's own size).
  static void offer(SDL_Window* window, engine::World& world);
  // Resizes the window when the stored choice changed since the last call (not at the first).
  void follow(SDL_Window* window, engine::World& world);

 private:
  int applied_ = -2;  // -2: not looked at yet
};

}  // namespace app
