#pragma once
// The debug overlay, shown and hidden with a key (F3): the frame time, the tail of the debug log, the
// editor drawings of the scene's components (DebugDraw, drawn by the SceneRenderer) and a console
// prompt that runs one command at a time.

#include <deque>
#include <string>

#include "platform/engine/DebugDraw.h"

namespace console {
class Console;
}  // namespace console

namespace engine {
class World;
}  // namespace engine

namespace app {

class DebugOverlay {
 public:
  bool shown() const { return shown_; }
  void toggle() {
    shown_ = !shown_;
    focusPrompt_ = shown_;
  }

  // Takes this frame's length (wall clock) and, while shown, collects the editor drawings.
  void update(const engine::World& world, double frameSeconds);
  const engine::DebugDraw& drawing() const { return drawing_; }
  // Call between ImGui::NewFrame and ImGui::Render.
  void draw(engine::World& world, console::Console& console);

 private:
  static constexpr std::size_t logLines = 14;

  bool shown_ = false;
  bool focusPrompt_ = false;  // the prompt takes the keyboard when the overlay opens
  double smoothedMs_ = 0.0;
  double lastMs_ = 0.0;
  engine::DebugDraw drawing_;
  std::string command_;
};

}  // namespace app
