#pragma once
// A picture on the screen (an indicator, a panel background). Hidden while the component is disabled.

#include <string>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/ui/ScreenRect.h"

namespace engine {

class Image : public Component {
 public:
  std::string picture;                      // name of the picture; empty draws a plain rectangle
  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};  // tint
  ScreenRect rect;
};

}  // namespace engine
