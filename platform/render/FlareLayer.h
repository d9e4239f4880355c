#pragma once
// Lets a camera draw light flares. Headless it only marks the camera; the window draws the flares
// of the cameras that carry one.

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

namespace render {

class FlareLayer : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<FlareLayer>& t) {
    t.name("FlareLayer");
    t.about("Lets its camera draw light flares.");
  }
};

}  // namespace render
