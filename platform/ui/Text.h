#pragma once
// A text label on the screen.

#include <string>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/ui/ScreenRect.h"

namespace engine {

class Text : public Component {
 public:
  std::string text;  // UTF-8
  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
  int fontSize = 24;  // reference units, like the rectangle
  ScreenRect rect;
};

}  // namespace engine
