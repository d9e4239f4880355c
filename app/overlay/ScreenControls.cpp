/*
 * Collects the live user-interface parts of each active object into a flat list, and turns one
 * entry into pixel rectangles. The entries hold plain pointers into the world, so gather again
 * rather than keep them once objects may have gone.
 */
#include "app/overlay/ScreenControls.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/kit/SteerDial.h"
#include "platform/ui/Button.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Text3D.h"
#include "platform/ui/Toggle.h"

namespace app {

namespace {

// Null stands both for a missing part and for one that is not live, so callers have one test to
// make.
template <class T>
T* live(engine::SceneObject& object) {
  T* c = object.component<T>();
  return c && c->isLive() ? c : nullptr;
}

}  // namespace

std::vector<ScreenControls> ScreenControls::gather(engine::World& world) {
  std::vector<ScreenControls> all;
  for (const auto& object : world.objects()) {
    if (!object->isAlive() || !object->effectiveActive()) continue;
    // Filled by position: the order must stay that of the struct's members.
    ScreenControls c{object.get(),
                     live<ui::Image>(*object),
                     live<ui::Button>(*object),
                     live<ui::Toggle>(*object),
                     live<ui::Dropdown>(*object),
                     live<ui::Slider>(*object),
                     live<ui::InputField>(*object),
                     live<kit::SteerDial>(*object),
                     live<ui::DragArea>(*object),
                     live<ui::Text>(*object),
                     live<ui::Text3D>(*object)};
    if (c.image || c.interactive() || c.drag || c.text || c.text3d) all.push_back(c);
  }
  return all;
}

// Parts sharing an object add a rectangle each, so a button with a picture and a text gives three;
// text3d adds none, and an object with nothing else gives an empty list.
std::vector<ui::PixelRect> rectsOf(const ScreenControls& c, const glm::vec2& screen) {
  std::vector<ui::PixelRect> rects;
  auto add = [&](const auto* part) {
    if (part) rects.push_back(part->rect.pixelRect(screen));
  };
  add(c.image);
  add(c.button);
  add(c.toggle);
  add(c.dropdown);
  add(c.slider);
  add(c.field);
  add(c.dial);
  add(c.drag);
  add(c.text);
  return rects;
}

}  // namespace app
