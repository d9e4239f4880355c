#pragma once
// Rendering's part in the world: installed once (world.install), it owns the scene's render
// settings and clears them when a scene is unloaded.

#include "platform/engine/Subsystem.h"
#include "platform/render/RenderSettings.h"

namespace engine {

class RenderSystem : public Subsystem {
 public:
  // The one installed in `world`; throws std::logic_error when none is.
  static RenderSystem& of(const World& world);

  RenderSettings& settings() { return settings_; }
  const RenderSettings& settings() const { return settings_; }

  void sceneUnloaded(World&) override { settings_.reset(); }

 private:
  RenderSettings settings_;
};

}  // namespace engine
