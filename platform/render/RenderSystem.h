#pragma once
// Rendering's part in the world: installed once (world.install), it owns the scene's render
// settings and clears them when a scene is unloaded.
//
// Each frame (frame step 7) it renders every enabled camera on an active object: cameras that
// render into a texture first, then by increasing depth, in creation order otherwise. Headless
// that runs the before-drawn callbacks and records the DrawLists; the window draws from them.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/Backend.h"
#include "platform/render/Atmosphere.h"
#include "platform/render/DrawList.h"
#include "platform/render/Layers.h"

namespace render {

class Camera;

class RenderSystem : public engine::Backend {
 public:
  Atmosphere& settings() { return settings_; }
  const Atmosphere& settings() const { return settings_; }
  LayerNames& layers() { return layers_; }
  const LayerNames& layers() const { return layers_; }

  // Render state: while on, renders cull front faces instead of back faces (a mirrored view turns
  // every triangle's winding around).
  bool invertCulling() const { return invertCulling_; }
  void setInvertCulling(bool invert) { invertCulling_ = invert; }

  // The draw lists of a frame, seen as DrawLists (range-for, size(), [i]).
  class FrameDraws {
   public:
    using Lists = std::vector<std::shared_ptr<const DrawList>>;
    class Iterator {
     public:
      explicit Iterator(Lists::const_iterator at) : at_(at) {}
      const DrawList& operator*() const { return **at_; }
      Iterator& operator++() {
        ++at_;
        return *this;
      }
      bool operator!=(const Iterator& other) const { return at_ != other.at_; }

     private:
      Lists::const_iterator at_;
    };
    explicit FrameDraws(const Lists& lists) : lists_(&lists) {}
    std::size_t size() const { return lists_->size(); }
    const DrawList& operator[](std::size_t i) const { return *(*lists_)[i]; }
    Iterator begin() const { return Iterator(lists_->begin()); }
    Iterator end() const { return Iterator(lists_->end()); }

   private:
    const Lists* lists_;
  };
  // Every camera render of the current frame (and of renders asked between frames since), in the
  // order they finished: a reflection rendered while a camera draws comes before that camera.
  FrameDraws frameDraws() const { return FrameDraws(frameDraws_); }
  // Called by Camera::render.
  void recordDraw(std::shared_ptr<const DrawList> draw) { frameDraws_.push_back(std::move(draw)); }

  void render(engine::World& world) override;
  void sceneUnloaded(engine::World&) override {
    settings_.reset();
    frameDraws_.clear();
  }

 private:
  Atmosphere settings_;
  LayerNames layers_;
  bool invertCulling_ = false;
  std::vector<std::shared_ptr<const DrawList>> frameDraws_;
  std::vector<Camera*> cameras_;  // kept for its storage
};

}  // namespace render
