/*
 * Draws the advertising SDK's current state afresh each frame and reports whether a full-screen
 * advert is up. Banners are painted straight onto ImGui's foreground list, so they take no input
 * and lie above ImGui's windows, the advert panel included. The panel is a real ImGui window
 * because its close button must take clicks. The SDK owns which adverts are showing; this code
 * only reads that and asks it to close the screen.
 */
#include "app/overlay/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <imgui.h>

#include "app/overlay/WindowTexts.h"
#include "platform/ads/AdSdk.h"
#include "platform/ads/BannerView.h"
#include "platform/engine/World.h"
#include "platform/ui/ScreenRect.h"

namespace app {

namespace {

// Where a banner of `size` pixels sits for its position, top-left corner (ImGui's y down).
ImVec2 bannerCorner(ads::AdPosition position, const ImVec2& size, const glm::vec2& screen) {
  // A 640 pixel wide banner on a 1280 pixel screen gets left 0, centre 320 or right 640. One wider
  // than the screen has a negative centre and overhangs both sides equally.
  float left = 0.0f, centre = (screen.x - size.x) * 0.5f, right = screen.x - size.x;
  float top = 0.0f, middle = (screen.y - size.y) * 0.5f, bottom = screen.y - size.y;
  switch (position) {
    case ads::AdPosition::top:
      return {centre, top};
    case ads::AdPosition::bottom:
      return {centre, bottom};
    case ads::AdPosition::topLeft:
      return {left, top};
    case ads::AdPosition::topRight:
      return {right, top};
    case ads::AdPosition::bottomLeft:
      return {left, bottom};
    case ads::AdPosition::bottomRight:
      return {right, bottom};
    case ads::AdPosition::center:
      break;
  }
  return {centre, middle};
}

}  // namespace

bool AdOverlay::draw(engine::World& world, const glm::vec2& screen) {
  auto* sdk = world.tryOf<ads::AdSdk>();
  if (!sdk) return false;
  const float scale = ui::ScreenRect::scaleFor(screen) * 2.0f;  // density-independent pixels
  ImDrawList& canvas = *ImGui::GetForegroundDrawList();
  for (const auto& banner : sdk->visibleBanners()) {
    ImVec2 size{static_cast<float>(banner->size().width) * scale,
                static_cast<float>(banner->size().height) * scale};
    ImVec2 at = bannerCorner(banner->position(), size, screen);
    canvas.AddRectFilled(at, {at.x + size.x, at.y + size.y}, IM_COL32(250, 250, 250, 235));
    canvas.AddText({at.x + 8.0f, at.y + 6.0f}, IM_COL32(40, 40, 40, 255),
                   (look_.shown(WindowTexts::advert) + ":  " + banner->adUnitId()).c_str());
  }

  auto shown = sdk->screen();
  if (!shown) return false;
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize({screen.x, screen.y});
  ImGui::SetNextWindowBgAlpha(0.96f);
  ImGui::Begin("##advert", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
  if (font_) ImGui::PushFont(font_);
  // The given font follows the screen's scale, while ImGui's default font is simply doubled.
  ImGui::SetWindowFontScale(font_ ? ui::ScreenRect::scaleFor(screen) * 0.9f : 2.0f);
  ImGui::SetCursorPos({screen.x * 0.1f, screen.y * 0.3f});
  ImGui::Text("%s: %s", look_.shown(WindowTexts::advert).c_str(),
              look_.shown(ads::adKindName(shown->kind)).c_str());
  // ImGui returns to the window's left edge after each item, so the indent is set again for each
  // line.
  ImGui::SetCursorPosX(screen.x * 0.1f);
  ImGui::TextDisabled("%s", shown->adUnitId.c_str());
  ImGui::SetCursorPosX(screen.x * 0.1f);
  // An earned reward takes precedence over its countdown; an advert with neither shows no reward
  // line.
  if (shown->rewardEarned) {
    ImGui::Text("%s", look_.shown(WindowTexts::rewardEarned).c_str());
  } else if (shown->rewardAt) {
    // The time left is held at zero once the moment has passed, and rounding up shows 2.3 seconds
    // as 3, so 0 appears only when the wait is over.
    double left = std::max(*shown->rewardAt - world.time().realTime, 0.0);
    // "Reward in {} s" with its number, as the player's language writes it.
    const std::string inSeconds = "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s";
    ImGui::Text("%s", look_.shown(inSeconds).c_str());
  }
  // The button's width is taken off the right edge with a fixed 20 pixel margin: at scale 1 on a
  // 1280 pixel wide screen it runs from 1080 to 1260.
  ImGui::SetCursorPos({screen.x - 180.0f * ui::ScreenRect::scaleFor(screen) - 20.0f, 20.0f});
  if (ImGui::Button((look_.shown(WindowTexts::close) + "  X").c_str(),
                    {180.0f * ui::ScreenRect::scaleFor(screen), 70.0f * ui::ScreenRect::scaleFor(screen)}))
    sdk->closeScreen();
  // Undoes the push above under the same condition, since ImGui needs its font stack balanced. The
  // frame in which the button is pressed still finishes the window and returns true.
  if (font_) ImGui::PopFont();
  ImGui::End();
  return true;
}

}  // namespace app
