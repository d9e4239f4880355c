#pragma once
// The garage palette: a colour button paints the selected truck model and stores the colour for it.
// The truck's paint materials are shared, so every object using them changes at once. Other scenes
// repaint the truck from the store through the kit's colour loader, which knows only the first
// eight colours.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/render/Material.h"

class ColorPicker : public engine::Component {
 public:
  std::shared_ptr<render::Material> renk;  // the truck's paint
  std::shared_ptr<render::Material> mini;  // a second material that takes the same colour
  std::vector<glm::vec4> Colors;           // the palette, by colour id

  // The palette buttons: stores `id` for the selected truck, then paints with palette colour `id`;
  // an id outside the palette is stored and paints nothing.
  void SetColor(int id);

  static void describe(engine::TypeBuilder<ColorPicker>& t);
};
