#pragma once
// Text placed in the world (a licence plate, a sign): one line drawn on its object's plane at its
// placement, read from the object's front (its +z side), hidden by what stands before it like any
// object. It is `height` metres tall and, where `width` is set, made smaller to fit that many metres.

#include <string>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

namespace ui {

class Text3D : public engine::Component {
 public:
  std::string text;  // UTF-8
  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
  float height = 0.1f;  // metres, the line's height
  float width = 0.0f;   // metres the line may take at most; 0: no limit

  static void describe(engine::TypeBuilder<Text3D>& t) {
    t.name("Text3D");
    t.about("Text placed in the world (a licence plate, a sign).");
    t.field("text", &Text3D::text);
    t.field("color", &Text3D::color);
    t.field("height", &Text3D::height);
    t.field("width", &Text3D::width);
  }
};

}  // namespace ui
