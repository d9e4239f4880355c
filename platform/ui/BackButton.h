#pragma once
// Marks the button the back key presses (Escape on the keyboard; a pad's Start and B report it as
// Escape too). Of every back button on the screen the one drawn on top is pressed: the last live one
// in the scene's order, so an open panel's Close comes before the screen's own Back, the Paused
// panel's Resume before the level's Pause button, and a result panel's Menu before both.

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

namespace engine {
class World;
}  // namespace engine

namespace ui {

class BackButton : public engine::Component {
 public:
  // Clicks the topmost back button whose button can be used; false when there is none.
  static bool pressTopmost(engine::World& world);

  static void describe(engine::TypeBuilder<BackButton>& t) {
    t.name("BackButton");
    t.about(
        "Marks a button for the back key (Escape, a pad's Start or B), which presses the topmost one on the "
        "screen.");
  }
};

}  // namespace ui
