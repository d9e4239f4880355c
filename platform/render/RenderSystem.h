#pragma once
// Rendering's part in the world: installed once (world.install), it owns the scene's render
// settings and clears them when a scene is unloaded.
//
// Each frame (frame step 7) it renders every enabled camera on an active object: cameras that
// render into a texture first, then by increasing depth, in creation order otherwise. Headless
// that runs the before-drawn callbacks and records the DrawLists; the window draws from them.

#include <memory>
#include <ranges>
#include <vector>

#include "platform/engine/Subsystem.h"
#include "platform/render/DrawList.h"
#include "platform/render/Layers.h"
#include "platform/render/RenderSettings.h"

namespace engine {

class Camera;

class RenderSystem : public Subsystem {
 public:
  RenderSettings& settings() { return settings_; }
  const RenderSettings& settings() const { return settings_; }
  LayerNames& layers() { return layers_; }
  const LayerNames& layers() const { return layers_; }

  // Render state: while on, renders cull front faces instead of back faces (a mirrored view turns
  // every triangle's winding around).
  bool invertCulling() const { return invertCulling_; }
  void setInvertCulling(bool invert) { invertCulling_ = invert; }

  // Every camera render of the current frame (and of renders asked between frames since), in the
  // order they finished: a reflection rendered while a camera draws comes before that camera. A
  // view of DrawLists (range-for, size(), [i]).
  auto frameDraws() const {
    return frameDraws_ |
           std::views::transform(
               [](const std::shared_ptr<const DrawList>& list) -> const DrawList& { return *list; });
  }
  // Called by Camera::render.
  void recordDraw(std::shared_ptr<const DrawList> draw) { frameDraws_.push_back(std::move(draw)); }

  void render(World& world) override;
  void sceneUnloaded(World&) override {
    settings_.reset();
    frameDraws_.clear();
  }

 private:
  RenderSettings settings_;
  LayerNames layers_;
  bool invertCulling_ = false;
  std::vector<std::shared_ptr<const DrawList>> frameDraws_;
  std::vector<Camera*> cameras_;  // kept for its storage
};

}  // namespace engine
