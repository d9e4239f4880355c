#pragma once
// The window's keys while it plays a recording: Space pauses and plays on, the full stop (or the
// right arrow) steps one frame, 1 to 4 play at 1x, 2x, 4x and 8x. A line at the foot of the screen
// says where the replay is.

#include <SDL.h>
#include <glm/glm.hpp>

#include "app/overlay/TextLook.h"

struct ImFont;

namespace replay {
class Replayer;
}

namespace app {

class ReplayControls {
 public:
  void handle(const SDL_Event& event);
  // Recorded frames to play this window frame: the speed, or while paused one when a step was asked.
  int framesToPlay();
  bool paused() const { return paused_; }
  int speed() const { return speed_; }
  void draw(const replay::Replayer& replayer, ImFont* font, const glm::vec2& screen,
            const TextLook& look) const;

 private:
  bool paused_ = false;
  bool step_ = false;
  int speed_ = 1;
};

}  // namespace app
