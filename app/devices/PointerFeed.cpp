/*
 * Keeps two separate records of the same events, both in drawable pixels with y downward. The
 * ScreenPointers gather movement, presses and releases until take hands them out and clears them;
 * the imgui_ record follows a single pointer and is written out by apply. Each has its own press
 * logic, so emptying one leaves the other as it was.
 */
#include "app/devices/PointerFeed.h"

#include <imgui.h>

namespace app {

namespace {

// Presses and releases are noted only on a change and stay noted until take, so a quick tap shows
// both in one frame, with down already false.
void press(ScreenPointer& pointer, bool down) {
  if (down && !pointer.down) {
    pointer.pressed = true;
    pointer.pressedAt = pointer.at;
  }
  if (!down && pointer.down) pointer.released = true;
  pointer.down = down;
}

// Without a known earlier position there is no movement to count; the jump from a stale one would
// look like a drag.
void moveTo(ScreenPointer& pointer, const glm::vec2& at, bool known) {
  if (known) pointer.moved += at - pointer.at;
  pointer.at = at;
}

}  // namespace

ScreenPointer& PointerFeed::finger(SdlFinger sdl) {
  auto it = fingers_.find(sdl);
  if (it != fingers_.end()) return it->second;
  // The new entry is already in the map, so a size of 1 means no other finger is there. With
  // fingers 0 and 1 known, a third gets 2.
  ScreenPointer& made = fingers_[sdl];
  // Fingers count from 0 again once none touches.
  if (fingers_.size() == 1) nextFinger_ = 0;
  made.id = nextFinger_++;
  return made;
}

void PointerFeed::handle(const SDL_Event& event, const glm::vec2& windowPixels,
                         const glm::vec2& windowPoints) {
  // A window 800 points wide drawn at 1600 pixels gives a scale of 2; a window without size gives
  // 1 instead of a division by zero.
  const glm::vec2 scale =
      windowPoints.x > 0.0f && windowPoints.y > 0.0f ? windowPixels / windowPoints : glm::vec2(1.0f);
  feedImGui(event, windowPixels, scale);
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      moveTo(mouse_,
             glm::vec2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)) * scale,
             mouseKnown_);
      mouseKnown_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      // Moved before the press is noted, since press copies the position into pressedAt.
      moveTo(mouse_,
             glm::vec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y)) * scale,
             mouseKnown_);
      mouseKnown_ = true;
      press(mouse_, event.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SdlFinger sdl = fingerOf(event.tfinger);
      // A move or lift of a finger not in the map is dropped, so only a touch makes a pointer.
      if (event.type != SDL_FINGERDOWN && !fingers_.count(sdl)) break;
      ScreenPointer& pointer = finger(sdl);
      // A pointer just made is neither down nor released, so its first position adds no movement.
      moveTo(pointer, glm::vec2(event.tfinger.x, event.tfinger.y) * windowPixels,
             pointer.down || pointer.released);
      if (event.type != SDL_FINGERMOTION) press(pointer, event.type == SDL_FINGERDOWN);
      break;
    }
    case SDL_WINDOWEVENT:
      // While the button is held the mouse stays known outside the window, so a drag can go on
      // there.
      if (event.window.event == SDL_WINDOWEVENT_LEAVE && !mouse_.down) mouseKnown_ = false;
      break;
    default:
      break;
  }
}

void PointerFeed::feedImGui(const SDL_Event& event, const glm::vec2& windowPixels, const glm::vec2& scale) {
  auto& p = imgui_;
  auto press = [&p](bool down) {
    // The first press since the last apply wins; a second one in the same frame does not move
    // pressedAt.
    if (down && !p.down && !p.pressedSince) {
      p.pressedSince = true;
      p.pressedAt = p.position;
    }
    p.down = down;
  };
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      p.position = glm::vec2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)) * scale;
      p.known = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      p.position = glm::vec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y)) * scale;
      p.known = true;
      press(event.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (event.type == SDL_FINGERDOWN && !p.fingerDown) {
        p.fingerDown = true;
        p.finger = fingerOf(event.tfinger);
      }
      // Other fingers are ignored, and one already down does not take over when this one lifts;
      // the next new touch does.
      if (!p.fingerDown || fingerOf(event.tfinger) != p.finger) break;
      p.position = glm::vec2(event.tfinger.x, event.tfinger.y) * windowPixels;
      p.known = true;
      if (event.type != SDL_FINGERMOTION) press(event.type == SDL_FINGERDOWN);
      if (event.type == SDL_FINGERUP) p.fingerDown = false;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE && !p.down) p.known = false;
      break;
    default:
      break;
  }
}

void PointerFeed::apply(ImGuiIO& io) {
  // The frame of a press shows the pointer down where it went down; where it went since, and
  // whether it was let go, show from the next frame on. So a tap shorter than a frame is down for
  // one frame, then up.
  if (imgui_.pressedSince) {
    io.MousePos = ImVec2(imgui_.pressedAt.x, imgui_.pressedAt.y);
    io.MouseDown[0] = true;
    imgui_.pressedSince = false;
    return;
  }
  // ImGui takes -FLT_MAX as no mouse position, so nothing is hovered.
  io.MousePos = imgui_.known ? ImVec2(imgui_.position.x, imgui_.position.y) : ImVec2(-FLT_MAX, -FLT_MAX);
  io.MouseDown[0] = imgui_.down;
}

std::vector<ScreenPointer> PointerFeed::take() {
  std::vector<ScreenPointer> pointers;
  // A release followed by the pointer leaving the window in the same frame is still reported,
  // though the mouse is no longer known.
  if (mouseKnown_ || mouse_.released) pointers.push_back(mouse_);
  mouse_.moved = glm::vec2(0.0f);
  mouse_.pressed = mouse_.released = false;
  for (auto it = fingers_.begin(); it != fingers_.end();) {
    ScreenPointer& pointer = it->second;
    pointers.push_back(pointer);
    pointer.moved = glm::vec2(0.0f);
    pointer.pressed = pointer.released = false;
    it = pointer.down ? std::next(it) : fingers_.erase(it);
  }
  return pointers;
}

}  // namespace app
