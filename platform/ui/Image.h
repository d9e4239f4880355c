#pragma once
// A picture on the screen (an indicator, a panel background). Hidden while the component is disabled.

#include <string>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/ScreenRect.h"

namespace ui {

class Image : public engine::Component {
 public:
  std::string picture;                      // name of the picture; empty draws a plain rectangle
  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};  // tint
  ScreenRect rect;

  static void describe(engine::TypeBuilder<Image>& t) {
    t.name("Image");
    t.about("A picture on the screen (an indicator, a panel's background).");
    t.field("picture", &Image::picture);
    t.field("color", &Image::color);
    t.field("rect", &Image::rect);
  }
};

}  // namespace ui
