#pragma once
// Settings of the scene as a whole that rendering reads: for now its sky. Owned by the RenderSystem,
// reset when a scene is unloaded (the next scene brings its own).

#include <memory>

#include "platform/render/Material.h"

namespace render {

class Atmosphere {
 public:
  // The sky drawn behind everything; nullptr: no sky, cameras clear to their background colour.
  const std::shared_ptr<Material>& skyMaterial() const { return skyMaterial_; }
  void setSkyMaterial(std::shared_ptr<Material> material) { skyMaterial_ = std::move(material); }

  // Back to the settings of an empty scene.
  void reset() { *this = Atmosphere(); }

 private:
  std::shared_ptr<Material> skyMaterial_;
};

}  // namespace render
