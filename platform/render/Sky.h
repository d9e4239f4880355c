#pragma once
// A camera's own sky: while enabled with a material, the camera clears to this sky instead of the
// scene's sky material (Atmosphere).

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/render/Material.h"

namespace render {

class Sky : public engine::Component {
 public:
  std::shared_ptr<Material> material;

  static void describe(engine::TypeBuilder<Sky>& t) {
    t.name("Sky");
    t.about("A camera's own sky: the camera clears to this sky instead of the scene's.");
    t.field("material", &Sky::material);
  }
};

}  // namespace render
