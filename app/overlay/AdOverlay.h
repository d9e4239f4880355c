#pragma once
// The advertising SDK's adverts on the screen: a full-screen advert is a panel over the game with a
// close button; a rewarded one shows the countdown until its reward is earned (the SDK earns it when
// the countdown ends). Closing calls AdSdk::closeScreen, as the console's "ads close" does. Loaded
// banners show as strips at their edge.

#include <glm/glm.hpp>

#include "app/overlay/TextLook.h"

struct ImFont;

namespace engine {
class World;
}  // namespace engine

namespace app {

class AdOverlay {
 public:
  // `font` draws the panel's texts (nullptr: ImGui's default font).
  explicit AdOverlay(ImFont* font = nullptr) : font_(font) {}

  // Call between ImGui::NewFrame and ImGui::Render; true while a full-screen advert covers the game.
  bool draw(engine::World& world, const glm::vec2& screen);
  // The language the panel's texts are shown in.
  void setLook(const TextLook& look) { look_ = look; }

 private:
  ImFont* font_;
  TextLook look_;
};

}  // namespace app
