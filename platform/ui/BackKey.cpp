/*
 * Checks for Escape before each frame and passes a press on; without an Input, nothing happens.
 */
#include "platform/ui/BackKey.h"

#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/ui/BackButton.h"

namespace engine {

void BackKey::beforeFrame(World& world) {
  const Input* input = world.tryOf<Input>();
  if (input && input->pressedThisFrame("escape")) BackButton::pressTopmost(world);
}

}  // namespace engine
