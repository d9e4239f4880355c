/*
 * Replaces only the first entry of the material list and leaves later slots untouched.
 */
#include "platform/render/Renderer.h"

namespace render {

void Renderer::setMaterial(std::shared_ptr<Material> material) {
  if (materials.empty()) {
    materials.push_back(std::move(material));
  } else {
    materials.front() = std::move(material);
  }
}

}  // namespace render
