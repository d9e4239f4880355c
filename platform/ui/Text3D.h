#pragma once
// Text placed in the world (a licence plate, a sign): drawn at its object's placement, facing along
// the object's +z.

#include <string>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"

namespace engine {

class Text3D : public Component {
 public:
  std::string text;  // UTF-8
  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace engine
