#pragma once
// The screens of the game service and the store over the game: the leaderboard (its kept scores,
// or why there are none to show) and the achievements, and the store's review dialog, each a panel
// with a close button, as the game-services SDK and the review SDK have them open. Closing calls the
// SDK's close, as the console's "games close" and "review close" do.

#include <glm/glm.hpp>

#include "app/overlay/TextLook.h"

struct ImFont;

namespace engine {
class World;
}  // namespace engine

namespace app {

class ServiceOverlay {
 public:
  explicit ServiceOverlay(ImFont* font = nullptr) : font_(font) {}

  // Call between ImGui::NewFrame and ImGui::Render; true while a screen of the services covers the
  // game.
  bool draw(engine::World& world, const glm::vec2& screen);
  void setLook(const TextLook& look) { look_ = look; }

 private:
  bool drawServicesScreen(engine::World& world, const glm::vec2& screen);
  bool drawReviewDialog(engine::World& world, const glm::vec2& screen);

  ImFont* font_;
  TextLook look_;
};

}  // namespace app
