/*
 * Draws the game service's screen or the review dialog as an ImGui panel over the game. Whether
 * one is open is asked of the world's services in each frame and not stored here; a click on a
 * closing button is passed on to them. draw tries the service screen first and stops there if it
 * is open, so the two are never drawn by the same call.
 */
#include "app/overlay/ServiceOverlay.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <imgui.h>

#include "app/overlay/WindowTexts.h"
#include "platform/engine/World.h"
#include "platform/gameservices/GameServices.h"
#include "platform/review/ReviewSdk.h"
#include "platform/ui/ScreenRect.h"

namespace app {

namespace {

constexpr float pi = 3.14159265358979f;

// A five-pointed star of outer radius `r` at `centre`, filled.
void drawStar(ImDrawList& list, const ImVec2& centre, float r, ImU32 colour) {
  ImVec2 points[10];
  for (int i = 0; i < 10; ++i) {
    const float radius = (i % 2 == 0) ? r : r * 0.42f;
    // Starts straight up, as y grows downwards, and turns 36 degrees a point: even points lie on
    // the outer radius, odd ones at 0.42 of it, so point 5 is the notch at the bottom.
    const float a = -pi / 2.0f + static_cast<float>(i) * pi / 5.0f;
    points[i] = {centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius};
  }
  // A star is not convex, so it is filled as ten triangles around its centre; the remainder joins
  // point 9 back to point 0.
  for (int i = 0; i < 10; ++i) list.AddTriangleFilled(centre, points[i], points[(i + 1) % 10], colour);
}

// A panel of the window's own, at `at` and `size`, opaque enough to read.
void beginPanel(const char* id, const ImVec2& at, const ImVec2& size, ImFont* font, float scale) {
  // The SetNextWindow calls act on the next Begin and so must come before it. Each beginPanel
  // needs an endPanel with the same font, or ImGui's font stack is left unbalanced.
  ImGui::SetNextWindowPos(at);
  ImGui::SetNextWindowSize(size);
  ImGui::SetNextWindowBgAlpha(0.97f);
  ImGui::Begin(id, nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
  if (font) ImGui::PushFont(font);
  ImGui::SetWindowFontScale(font ? scale * 0.9f : 2.0f);
}

void endPanel(ImFont* font) {
  if (font) ImGui::PopFont();
  ImGui::End();
}

}  // namespace

bool ServiceOverlay::draw(engine::World& world, const glm::vec2& screen) {
  return drawServicesScreen(world, screen) || drawReviewDialog(world, screen);
}

bool ServiceOverlay::drawServicesScreen(engine::World& world, const glm::vec2& screen) {
  auto* services = world.tryOf<gameservices::GameServices>();
  if (!services || !services->screen()) return false;
  const gameservices::ServicesScreen shown = *services->screen();
  const float scale = ui::ScreenRect::scaleFor(screen);
  beginPanel("##services", {0, 0}, {screen.x, screen.y}, font_, scale);
  const bool leaderboard = shown.kind == gameservices::ServicesScreen::Kind::leaderboard;
  ImGui::SetCursorPos({screen.x * 0.1f, screen.y * 0.12f});
  ImGui::Text("%s", look_.shown(leaderboard ? WindowTexts::leaderboard : WindowTexts::achievements).c_str());
  std::vector<std::string> lines;
  // The order decides which reason is shown: being signed out comes before the kind of screen, and
  // an unknown leaderboard is reported before any scores are asked for.
  if (!shown.signedIn) {
    lines.push_back(look_.shown(WindowTexts::notSignedIn));
  } else if (!leaderboard) {
    lines.push_back(look_.shown(WindowTexts::noAchievements));
  } else if (!shown.known) {
    lines.push_back(look_.shown(WindowTexts::noSuchLeaderboard));
  } else {
    // The scores as they are now: one reported while the screen is open shows at once.
    const std::vector<std::int64_t> scores = services->scores(shown.leaderboardId);
    lines.push_back(look_.shown(scores.empty() ? WindowTexts::noScores : WindowTexts::scoresSent));
    for (std::size_t i = 0; i < scores.size(); ++i)
      lines.push_back(std::to_string(i + 1) + ".   " + services->settings().playerName + "   " +
                      world.numberFormat().groupedInteger(scores[i]));
  }
  ImGui::Spacing();
  for (const std::string& line : lines) {
    ImGui::SetCursorPosX(screen.x * 0.12f);
    // The line goes in as an argument, so a percent sign in a player's name is not read as a
    // format.
    ImGui::Text("%s", line.c_str());
  }
  ImGui::SetCursorPos({screen.x - 180.0f * scale - 20.0f, 20.0f});
  if (ImGui::Button((look_.shown(WindowTexts::close) + "  X").c_str(), {180.0f * scale, 70.0f * scale}))
    services->closeScreen();
  endPanel(font_);
  // Still true in the frame of the closing click, since the panel has been drawn.
  return true;
}

bool ServiceOverlay::drawReviewDialog(engine::World& world, const glm::vec2& screen) {
  auto* review = world.tryOf<review::ReviewSdk>();
  if (!review || !review->dialogOpen()) return false;
  const float scale = ui::ScreenRect::scaleFor(screen);
  const ImVec2 size{760.0f * scale, 420.0f * scale};
  const ImVec2 at{(screen.x - size.x) * 0.5f, (screen.y - size.y) * 0.5f};
  // The game behind stays in sight, dimmed.
  ImGui::GetBackgroundDrawList()->AddRectFilled({0, 0}, {screen.x, screen.y}, IM_COL32(0, 0, 0, 120));
  beginPanel("##review", at, size, font_, scale);
  ImGui::SetCursorPos({30.0f * scale, 24.0f * scale});
  ImGui::Text("%s", look_.shown(WindowTexts::rateTitle).c_str());
  ImGui::SetCursorPosX(30.0f * scale);
  ImGui::PushTextWrapPos(size.x - 30.0f * scale);
  ImGui::TextWrapped("%s", look_.shown(WindowTexts::rateQuestion).c_str());
  ImGui::PopTextWrapPos();
  // Five stars, each a button: the store takes the rating and the dialog goes.
  const float star = 90.0f * scale;
  // At scale 1 the row is 450 wide in a panel of 760, so it starts at 155.
  const float left = (size.x - 5.0f * star) * 0.5f;
  const float top = size.y * 0.5f;
  ImDrawList& list = *ImGui::GetWindowDrawList();
  bool close = false;
  for (int i = 0; i < 5; ++i) {
    ImGui::SetCursorPos({left + static_cast<float>(i) * star, top});
    // The five buttons share a label; the number keeps their ImGui ids apart.
    ImGui::PushID(i);
    if (ImGui::InvisibleButton("star", {star, star})) close = true;
    const bool hovered = ImGui::IsItemHovered();
    ImGui::PopID();
    // The cursor is set in panel coordinates but the draw list wants screen ones, which the button
    // just made supplies.
    const ImVec2 min = ImGui::GetItemRectMin();
    drawStar(list, {min.x + star * 0.5f, min.y + star * 0.5f}, star * 0.42f,
             hovered ? IM_COL32(255, 210, 60, 255) : IM_COL32(200, 200, 210, 255));
  }
  ImGui::SetCursorPos({size.x - 220.0f * scale, size.y - 90.0f * scale});
  if (ImGui::Button(look_.shown(WindowTexts::notNow).c_str(), {190.0f * scale, 64.0f * scale})) close = true;
  endPanel(font_);
  // Left until the panel has ended, so the whole dialog is drawn and its font popped before the
  // state changes.
  if (close) review->closeDialog();
  return true;
}

}  // namespace app
