#pragma once
// Text placed in the world (a licence plate, a sign): drawn at its object's placement, facing along
// the object's +z.

#include <string>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

namespace ui {

class Text3D : public engine::Component {
 public:
  std::string text;  // UTF-8
  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};

  static void describe(engine::TypeBuilder<Text3D>& t) {
    t.name("Text3D");
    t.about("Text placed in the world (a licence plate, a sign).");
    t.field("text", &Text3D::text);
    t.field("color", &Text3D::color);
  }
};

}  // namespace ui
