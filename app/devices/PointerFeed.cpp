#include "app/devices/PointerFeed.h"

#include <imgui.h>

namespace app {

void PointerFeed::handle(const SDL_Event& event, const glm::vec2& windowPixels,
                         const glm::vec2& windowPoints) {
  const glm::vec2 scale =
      windowPoints.x > 0.0f && windowPoints.y > 0.0f ? windowPixels / windowPoints : glm::vec2(1.0f);
  auto press = [this](bool down) {
    if (down && !down_ && !pressedSince_) {
      pressedSince_ = true;
      pressedAt_ = position_;
    }
    down_ = down;
  };
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      position_ = glm::vec2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)) * scale;
      known_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      position_ = glm::vec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y)) * scale;
      known_ = true;
      press(event.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (event.type == SDL_FINGERDOWN && !fingerDown_) {
        fingerDown_ = true;
        finger_ = fingerOf(event.tfinger);
      }
      if (!fingerDown_ || fingerOf(event.tfinger) != finger_) break;
      position_ = glm::vec2(event.tfinger.x, event.tfinger.y) * windowPixels;
      known_ = true;
      if (event.type != SDL_FINGERMOTION) press(event.type == SDL_FINGERDOWN);
      if (event.type == SDL_FINGERUP) fingerDown_ = false;
      break;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE && !down_) known_ = false;
      break;
    default:
      break;
  }
}

void PointerFeed::apply(ImGuiIO& io) {
  // The frame of a press shows the pointer down where it went down; where it went since, and
  // whether it was let go, show from the next frame on. So a tap shorter than a frame is down for
  // one frame, then up, and a swipe quicker than a frame starts where it started and keeps its
  // direction.
  if (pressedSince_) {
    io.MousePos = ImVec2(pressedAt_.x, pressedAt_.y);
    io.MouseDown[0] = true;
    pressedSince_ = false;
    return;
  }
  io.MousePos = known_ ? ImVec2(position_.x, position_.y) : ImVec2(-FLT_MAX, -FLT_MAX);
  io.MouseDown[0] = down_;
}

}  // namespace app
