#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/World.h"
#include "platform/render/Camera.h"

namespace render {

void RenderSystem::render(engine::World& world) {
  frameDraws_.clear();
  cameras_.clear();
  world.findLive<Camera>(cameras_);
  std::stable_sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) {
    bool aToScreen = !a->renderTarget;
    bool bToScreen = !b->renderTarget;
    if (aToScreen != bToScreen) return !aToScreen;
    return a->depth < b->depth;
  });
  // A camera's render may create or destroy objects (a mirror's cameras): a destroyed camera is not
  // live, and its memory lasts until the end of the frame.
  for (Camera* camera : cameras_) {
    if (camera->isLive()) camera->render();
  }
}

}  // namespace render
