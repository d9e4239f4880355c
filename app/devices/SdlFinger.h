#pragma once
// Which finger an SDL touch event is about. The event's fields are named by position here, so the
// window's input code speaks of a finger as the rest of the game does.

#include <SDL.h>

namespace app {

using SdlFinger = Sint64;  // SDL's number for one finger on one touch device

inline SdlFinger& fingerOf(SDL_TouchFingerEvent& event) {
  [[maybe_unused]] auto& [type, timestamp, device, finger, x, y, dx, dy, pressure, window] = event;
  return finger;
}

inline SdlFinger fingerOf(const SDL_TouchFingerEvent& event) {
  [[maybe_unused]] const auto& [type, timestamp, device, finger, x, y, dx, dy, pressure, window] = event;
  return finger;
}

}  // namespace app
