#pragma once
// Hears the end of every frame (after the frame is drawn): a recording writes the hash of the
// placements there, a replay compares it.

#include <functional>
#include <memory>

#include "platform/engine/Backend.h"
#include "platform/engine/World.h"

namespace replay {

class FrameWatch : public engine::Backend {
 public:
  using Seen = std::function<void(engine::World&)>;

  void setSeen(Seen seen) { seen_ = std::move(seen); }
  void render(engine::World& world) override {
    if (seen_) seen_(world);
  }

 private:
  Seen seen_;
};

// The world's frame watch, installed on first use (outside a frame).
inline FrameWatch& frameWatch(engine::World& world) {
  if (FrameWatch* watch = world.tryOf<FrameWatch>()) return *watch;
  auto watch = std::make_unique<FrameWatch>();
  FrameWatch& installed = *watch;
  world.install(std::move(watch));
  return installed;
}

}  // namespace replay
