#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/World.h"
#include "platform/render/Camera.h"

namespace engine {

void RenderSystem::render(World& world) {
  frameDraws_.clear();
  // Handles, not pointers: a camera's render may create or destroy objects (a mirror's cameras).
  std::vector<Handle<Camera>> cameras;
  for (Camera* camera : world.findAll<Camera>()) {
    if (camera->isLive()) cameras.emplace_back(camera);
  }
  std::stable_sort(cameras.begin(), cameras.end(), [](const Handle<Camera>& a, const Handle<Camera>& b) {
    bool aToScreen = !a->renderTarget;
    bool bToScreen = !b->renderTarget;
    if (aToScreen != bToScreen) return !aToScreen;
    return a->depth < b->depth;
  });
  for (const Handle<Camera>& handle : cameras) {
    Camera* camera = handle.get();
    if (camera && camera->isLive()) camera->render();
  }
}

}  // namespace engine
