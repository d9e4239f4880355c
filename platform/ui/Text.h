#pragma once
// A text label on the screen.

#include <string>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/ScreenRect.h"

namespace ui {

class Text : public engine::Component {
 public:
  std::string text;  // UTF-8
  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
  int fontSize = 24;  // reference units, like the rectangle
  ScreenRect rect;

  static void describe(engine::TypeBuilder<Text>& t) {
    t.name("Text");
    t.about("A text label on the screen.");
    t.field("text", &Text::text);
    t.field("color", &Text::color);
    t.field("fontSize", &Text::fontSize);
    t.field("rect", &Text::rect);
  }
};

}  // namespace ui
