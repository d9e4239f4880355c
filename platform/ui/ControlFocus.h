#pragma once
// The focus of a pad's d-pad or the keyboard's arrows on the on-screen controls. A direction moves
// it to the nearest reachable control that way (by the controls' screen rectangles); a press works
// the focused control as a player's tap does: a button is pressed, let go and clicked, a toggle
// flips, a dropdown takes its next entry, a slider its next step (both start again after the last).
//
// Reachable are the live buttons that can be used, toggles, dropdowns and sliders, unless a panel's
// background drawn later (a picture that is no part of a control) covers their middle. The screen's
// first control, where the focus shows up, is the first one of the topmost panel (the first drawn
// after the last background), else the first of all.
//
// Installed in the world by the game, so the window moves and draws the same focus; it forgets the
// focused control when a scene goes. Rectangles are those on a screen of `screen` pixels.

#include <cstddef>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Backend.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/PixelRect.h"

namespace ui {

enum class FocusStep { up, down, left, right, press };

struct FocusTarget {
  engine::Component* control = nullptr;  // a Button, Toggle, Dropdown or Slider
  PixelRect rect;
};

class ControlFocus : public engine::Backend {
 public:
  // Every control the focus can reach now, in drawing order.
  static std::vector<FocusTarget> reachable(const engine::World& world, const glm::vec2& screen);

  // Moves the focus or presses the focused control; false when nothing took the step. While no
  // focused control is on the screen (at first, once a panel opened over it or it went), a step only
  // shows the focus, on the screen's first control.
  bool take(engine::World& world, const glm::vec2& screen, FocusStep step);
  // The focused control while it is reachable.
  std::optional<FocusTarget> focused(const engine::World& world, const glm::vec2& screen) const;
  // Puts the focus on `control` (nullptr: nowhere).
  void setFocused(engine::Component* control) { focus_ = control; }
  void clear() { focus_.reset(); }
  // Works a control as a press of the focus does; false when it does not take it.
  static bool press(engine::Component& control);
  // The control on `object` a press works: its first button, toggle, dropdown or slider, or nullptr.
  static engine::Component* controlOf(engine::SceneObject& object);

  void sceneUnloaded(engine::World&) override { clear(); }

 private:
  // The reachable controls and which is the screen's first: the first drawn over the topmost
  // panel's background, or the first of all.
  struct Screen {
    std::vector<FocusTarget> targets;
    std::size_t first = 0;
  };
  static Screen scan(const engine::World& world, const glm::vec2& screen);
  bool move(const std::vector<FocusTarget>& targets, const glm::vec2& direction);

  engine::Handle<engine::Component> focus_;
};

}  // namespace ui
