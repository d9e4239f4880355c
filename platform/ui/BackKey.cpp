/*
 * Checks the input each frame and forwards a fresh Escape press; without an Input it does nothing.
 */
#include "platform/ui/BackKey.h"

#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/ui/BackButton.h"

namespace ui {

void BackKey::beforeFrame(engine::World& world) {
  const input::Input* input = world.tryOf<input::Input>();
  if (input && input->pressedThisFrame("escape")) BackButton::pressTopmost(world);
}

}  // namespace ui
