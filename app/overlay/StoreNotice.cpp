/*
 * Keeps one fault message with a deadline and draws it as a bar until the time is up or it is
 * clicked. follow has to be called regularly, as the deadline is checked there and not in draw.
 */
#include "app/overlay/StoreNotice.h"

#include <algorithm>

#include <fmt/format.h>
#include <imgui.h>

namespace app {

void StoreNotice::follow(const prefs::PrefStore::Fault& fault, double now) {
  if (fault.times == 0) return;
  if (fault.line != seenLine_) {
    // A new line starts the 12 seconds and a repeat does not extend them: first seen at 100 and
    // repeated at 105, it reads "(2 times)" and still goes at 112.
    seenLine_ = fault.line;
    until_ = now + shownSeconds;
  } else if (fault.times == seenTimes_) {
    // With the count unchanged the text is not set again, so a notice closed by a click stays
    // closed.
    if (now >= until_) text_.clear();
    return;
  }
  seenTimes_ = fault.times;
  if (now >= until_) {
    text_.clear();
    return;
  }
  text_ = fault.times > 1 ? fmt::format("{} ({} times)", fault.line, fault.times) : fault.line;
}

void StoreNotice::draw(ImFont* font, const glm::vec2& screen) {
  if (!shown()) return;
  ImFont* f = font ? font : ImGui::GetFont();
  const float pixels = std::max(14.0f, screen.y * 0.024f);
  const float margin = pixels * 0.5f;
  const float width = screen.x - 4.0f * margin;
  const ImVec2 size = f->CalcTextSizeA(pixels, FLT_MAX, width, text_.c_str());
  const ImVec2 from{margin, margin};
  const ImVec2 to{screen.x - margin, margin + size.y + 2.0f * margin};
  ImDrawList& canvas = *ImGui::GetForegroundDrawList();
  canvas.AddRectFilled(from, to, IM_COL32(90, 20, 20, 230), pixels * 0.3f);
  canvas.AddText(f, pixels, {from.x + margin, from.y + margin}, IM_COL32(255, 240, 220, 255), text_.c_str(),
                 nullptr, width);
  // The false turns off clipping to the current ImGui window, as the bar is drawn outside any.
  if (ImGui::IsMouseClicked(ImGuiMouseButton_Left) && ImGui::IsMouseHoveringRect(from, to, false)) close();
}

}  // namespace app
