#pragma once
// The on-screen steering wheel. The player turns it by dragging a finger or the pointer around its
// centre; let go, it springs back to straight ahead. Its value is the wheel's angle divided by the
// maximum angle, in [-1, 1], negative to the left. The window, the console and tests act as the
// player through press(), drag() and release(), with pointer positions taken from the wheel's centre
// (any unit: only the direction counts).

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/ScreenRect.h"

namespace kit {

class SteerDial : public engine::Component {
 public:
  float maximumAngle = 450.0f;  // degrees either way at full lock
  float returnSpeed = 600.0f;   // degrees per second back toward straight ahead once let go
  ui::ScreenRect rect;

  // The wheel's turn in degrees, positive clockwise (to the right).
  float angle() const { return angle_; }
  // angle / maximumAngle, in [-1, 1]; 0 when the maximum angle is not positive.
  float value() const;
  bool held() const { return held_; }

  // The pointer goes down on the wheel; false when the wheel cannot be used or is already held.
  bool press(const glm::vec2& fromCentre);
  // The held pointer moves: the wheel turns as far as the pointer went round the centre.
  bool drag(const glm::vec2& fromCentre);
  // The pointer lets go; false when the wheel was not held.
  bool release();

  void onFrame() override;
  void onSwitchOff() override { held_ = false; }

  static void describe(engine::TypeBuilder<SteerDial>& t);

 private:
  float angle_ = 0.0f;
  float pointerAngle_ = 0.0f;  // direction of the pointer at its last event, degrees clockwise
  bool knowsPointer_ = false;  // the pointer has been seen away from the centre since the press
  bool held_ = false;
};

}  // namespace kit
