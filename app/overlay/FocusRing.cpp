/*
 * Outlines the focused control's rectangle in ImGui's background list, and draws nothing when the
 * world has no ControlFocus or nothing is focused.
 */
#include "app/overlay/FocusRing.h"

#include <imgui.h>

#include "platform/engine/World.h"
#include "platform/ui/ControlFocus.h"
#include "platform/ui/ScreenRect.h"

namespace app {

void drawFocusRing(const engine::World& world, const glm::vec2& screen) {
  const auto* focus = world.tryOf<ui::ControlFocus>();
  if (!focus) return;
  const std::optional<ui::FocusTarget> target = focus->focused(world, screen);
  if (!target) return;
  const float scale = ui::ScreenRect::scaleFor(screen);
  const float gap = 6.0f * scale;
  const ui::PixelRect& r = target->rect;
  // Game rectangles grow up from the bottom; ImGui's y runs down from the top.
  const ImVec2 min{r.x - gap, screen.y - (r.y + r.height) - gap};
  // With height 1080, gap 6 and a rectangle at y 100 of height 50, the ring spans 924 to 986.
  const ImVec2 max{r.x + r.width + gap, screen.y - r.y + gap};
  ImDrawList& canvas = *ImGui::GetBackgroundDrawList();
  // The wider dark stroke goes first, leaving a rim on both sides of the yellow one.
  canvas.AddRect(min, max, IM_COL32(20, 20, 30, 200), 10.0f * scale, 0, 8.0f * scale);
  canvas.AddRect(min, max, IM_COL32(255, 210, 60, 255), 10.0f * scale, 0, 4.0f * scale);
}

}  // namespace app
