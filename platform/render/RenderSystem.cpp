#include "platform/render/RenderSystem.h"

#include <stdexcept>

#include "platform/engine/World.h"

namespace engine {

RenderSystem& RenderSystem::of(const World& world) {
  if (auto* installed = world.subsystem<RenderSystem>()) return *installed;
  throw std::logic_error("no RenderSystem installed in the world");
}

}  // namespace engine
