/*
 * Turns key presses into a speed, a pause and single steps, and writes the replay's state along
 * the foot of the window. handle notes what was asked; framesToPlay answers with a number of
 * frames and uses up a waiting step, so call it once for each window frame. draw changes none of
 * this state.
 */
#include "app/overlay/ReplayControls.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>
#include <imgui.h>

#include "app/overlay/WindowTexts.h"
#include "app/replay/Replayer.h"

namespace app {

void ReplayControls::handle(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN) return;
  switch (event.key.keysym.sym) {
    case SDLK_SPACE:
      // Holding Space sends repeats, which would flip the pause on and off.
      if (!event.key.repeat) paused_ = !paused_;
      break;
    case SDLK_PERIOD:
    case SDLK_RIGHT:
      // Repeats count here, so a held key goes on stepping; several presses before the next
      // framesToPlay still make one frame.
      paused_ = true;
      step_ = true;
      break;
    case SDLK_1:
    case SDLK_2:
    case SDLK_3:
    case SDLK_4:
      // SDL's codes for the digits follow one another, so key 3 gives 1 << 2, a speed of 4.
      speed_ = 1 << (event.key.keysym.sym - SDLK_1);
      break;
    default:
      break;
  }
}

int ReplayControls::framesToPlay() {
  if (!paused_) return speed_;
  const int frames = step_ ? 1 : 0;
  step_ = false;
  return frames;
}

void ReplayControls::draw(const replay::Replayer& replayer, ImFont* font, const glm::vec2& screen,
                          const TextLook& look) const {
  const replay::ReplayResult& result = replayer.result();
  // Each part in the player's language (the texts of WindowTexts, with their numbers).
  std::string line =
      look.shown(fmt::format("Replay {}x   frame {} of {}", speed_, result.frames, replayer.totalFrames()));
  if (replayer.finished()) {
    line += "   " + look.shown(result.differs < 0
                                   ? std::string(WindowTexts::replayOver)
                                   : fmt::format("over: from frame {} not as recorded", result.differs));
  } else if (result.differs >= 0) {
    line += "   " + look.shown(fmt::format("not as recorded from frame {}", result.differs));
  }
  if (paused_) line += "   " + look.shown(WindowTexts::replayPaused);
  line += "      " + look.shown(WindowTexts::replayKeys);
  ImDrawList& canvas = *ImGui::GetForegroundDrawList();
  ImFont* f = font ? font : ImGui::GetFont();
  // A screen 1080 high gives text of 25.9 pixels; below about 583 the floor of 14 holds.
  const float pixels = std::max(14.0f, screen.y * 0.024f);
  const ImVec2 size = f->CalcTextSizeA(pixels, FLT_MAX, 0.0f, line.c_str());
  const float margin = pixels * 0.4f;
  canvas.AddRectFilled({0, screen.y - size.y - 2 * margin}, {screen.x, screen.y}, IM_COL32(10, 20, 40, 200));
  canvas.AddText(f, pixels, {margin, screen.y - size.y - margin}, IM_COL32(255, 230, 120, 255), line.c_str());
}

}  // namespace app
