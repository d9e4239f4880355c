#pragma once
// What the window draws over the scene, object by object: every live on-screen control of the
// objects that are active, in scene order (later objects are drawn on top and take the pointer
// first). The overlay draws from this list and the layout check measures it, so what is checked is
// what the player sees.

#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/PixelRect.h"

namespace ui {
class Button;
class DragArea;
class Dropdown;
class Image;
class InputField;
class Slider;
class Text;
class Text3D;
class Toggle;
}  // namespace ui

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace kit {
class SteerDial;
}  // namespace kit

namespace app {

struct ScreenControls {
  engine::SceneObject* object = nullptr;
  ui::Image* image = nullptr;
  ui::Button* button = nullptr;
  ui::Toggle* toggle = nullptr;
  ui::Dropdown* dropdown = nullptr;
  ui::Slider* slider = nullptr;
  ui::InputField* field = nullptr;
  kit::SteerDial* dial = nullptr;
  ui::DragArea* drag = nullptr;
  ui::Text* text = nullptr;
  ui::Text3D* text3d = nullptr;

  // A control the player works (not a picture, a text or a drag area).
  bool interactive() const { return button || toggle || dropdown || slider || field || dial; }
  // A picture that is not a control: a panel's background (it may carry the panel's caption).
  bool backdrop() const { return image && !interactive() && !drag; }

  // Every live control of the world's active objects, in drawing order.
  static std::vector<ScreenControls> gather(engine::World& world);
};

// The control's own screen rectangles, one for each part the object has (picture, button, text ...),
// in pixels with the origin at the bottom-left.
std::vector<ui::PixelRect> rectsOf(const ScreenControls& controls, const glm::vec2& screen);

}  // namespace app
