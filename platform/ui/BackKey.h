#pragma once
// The back key: when Escape goes down, the topmost back button of the screen is pressed (pauses a
// level and resumes it, closes the open panel, goes back from a menu screen). Once per press, before
// the frame's updates, so what the press opens is not pressed in the same frame.

#include "platform/engine/Backend.h"

namespace ui {

class BackKey : public engine::Backend {
 public:
  void beforeFrame(engine::World& world) override;
};

}  // namespace ui
