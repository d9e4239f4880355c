/*
 * Keeps a running frame time and shows it with the scene's state, the end of the log and a command
 * prompt in one ImGui window. The average is updated even while the window is hidden, so it is
 * current on opening. Both methods depend on shown_, which the window's close button also clears.
 */
#include "app/overlay/DebugOverlay.h"

#include <algorithm>

#include <imgui.h>
#include <imgui_stdlib.h>

#include "platform/console/Console.h"
#include "platform/engine/World.h"

namespace app {

void DebugOverlay::update(const engine::World& world, double frameSeconds) {
  lastMs_ = frameSeconds * 1000.0;
  // Zero means nothing measured yet, so the first frame seeds the average; later, 16 ms followed
  // by a 36 ms frame gives 17 ms.
  smoothedMs_ = smoothedMs_ == 0.0 ? lastMs_ : smoothedMs_ * 0.95 + lastMs_ * 0.05;
  if (shown_) {
    drawing_.collect(world);
  } else {
    drawing_.clear();
  }
}

void DebugOverlay::draw(engine::World& world, console::Console& console) {
  if (!shown_) return;
  ImGui::SetNextWindowPos({10, 10}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({560, 360}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowBgAlpha(0.8f);
  ImGui::Begin("Debug (F3)", &shown_, ImGuiWindowFlags_NoSavedSettings);
  const engine::Time& t = world.time();
  ImGui::Text("frame %.2f ms (average %.2f ms, %.0f fps)", lastMs_, smoothedMs_,
              smoothedMs_ > 0.0 ? 1000.0 / smoothedMs_ : 0.0);
  ImGui::Text("scene \"%s\" (build index %d)  game %.2f s  time scale %.2f",
              world.scenes().activeSceneName().c_str(), world.scenes().activeSceneIndex(), t.time,
              static_cast<double>(t.timeScale));
  ImGui::Text("editor drawings: %zu lines", drawing_.lines().size());
  ImGui::Separator();
  const auto& tail = world.log().tail();
  // A tail of 20 lines starts at 6; the size test keeps the unsigned subtraction from wrapping.
  std::size_t from = tail.size() > logLines ? tail.size() - logLines : 0;
  ImGui::BeginChild("##log", {0, -ImGui::GetFrameHeightWithSpacing()});
  for (std::size_t i = from; i < tail.size(); ++i) ImGui::TextUnformatted(tail[i].c_str());
  ImGui::SetScrollHereY(1.0f);
  ImGui::EndChild();
  ImGui::SetNextItemWidth(-1.0f);
  if (focusPrompt_) ImGui::SetKeyboardFocusHere();
  focusPrompt_ = false;
  if (ImGui::InputTextWithHint("##command", "console command (help lists them)", &command_,
                               ImGuiInputTextFlags_EnterReturnsTrue)) {
    console.execute(command_);
    command_.clear();
    // Enter drops the focus; -1 gives it back to the prompt just submitted.
    ImGui::SetKeyboardFocusHere(-1);
  }
  ImGui::End();
}

}  // namespace app
