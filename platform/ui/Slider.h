#pragma once
// A slider over a range. The value always lies in the range, and is a whole number when integersOnly
// is set. Any change of the value, by the player, by code, or by clamping after the range or
// integersOnly changed, raises onValueChanged once; setting the same value raises nothing.
//
// A range given with minValue above maxValue is taken the other way round (the value stays between the
// two). Whole numbers round half away from zero; when the range holds no whole number the value stays
// at the clamped fraction. Not-a-number values and bounds are ignored.
//
// Copies keep range and value but not the listeners (see Button).

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/ScreenRect.h"

namespace ui {

class Slider : public engine::Component {
 public:
  Slider() = default;
  Slider(const Slider& other);

  ScreenRect rect;
  engine::Event<float> onValueChanged;  // carries the new value

  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  bool integersOnly() const { return integersOnly_; }
  // These re-clamp the value (raising onValueChanged when it moves).
  void setMinValue(float minValue);
  void setMaxValue(float maxValue);
  void setIntegersOnly(bool integersOnly);

  float value() const { return value_; }
  // Sets the value, clamped and rounded as above; raises onValueChanged when it changed.
  void setValue(float value);
  void setValueWithoutNotify(float value);
  // Where the value sits in the range: 0 at minValue, 1 at maxValue (0 for an empty range).
  float normalizedValue() const;

  static void describe(engine::TypeBuilder<Slider>& t);

 private:
  float fitted(float value) const;

  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool integersOnly_ = false;
  float value_ = 0.0f;
};

}  // namespace ui
