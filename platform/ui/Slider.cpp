#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace ui {

Slider::Slider(const Slider& other)
    : engine::Component(other),
      rect(other.rect),
      minValue_(other.minValue_),
      maxValue_(other.maxValue_),
      integersOnly_(other.integersOnly_),
      value_(other.value_) {}

float Slider::fitted(float value) const {
  const float low = std::min(minValue_, maxValue_);
  const float high = std::max(minValue_, maxValue_);
  const float clamped = std::clamp(value, low, high);
  if (!integersOnly_) return clamped;
  const float rounded = std::round(clamped);
  if (rounded >= low && rounded <= high) return rounded;
  // Rounding left the range: the nearest whole number inside it, if there is one.
  const float inside = rounded < low ? std::ceil(low) : std::floor(high);
  return inside >= low && inside <= high ? inside : clamped;
}

void Slider::setValue(float value) {
  if (std::isnan(value)) return;
  const float before = value_;
  value_ = fitted(value);
  if (value_ != before) onValueChanged.invoke(value_);
}

void Slider::setValueWithoutNotify(float value) {
  if (!std::isnan(value)) value_ = fitted(value);
}

void Slider::setMinValue(float minValue) {
  if (std::isnan(minValue)) return;
  minValue_ = minValue;
  setValue(value_);
}

void Slider::setMaxValue(float maxValue) {
  if (std::isnan(maxValue)) return;
  maxValue_ = maxValue;
  setValue(value_);
}

void Slider::setIntegersOnly(bool integersOnly) {
  integersOnly_ = integersOnly;
  setValue(value_);
}

float Slider::normalizedValue() const {
  if (minValue_ == maxValue_) return 0.0f;
  return (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::describe(engine::TypeBuilder<Slider>& t) {
  t.name("Slider");
  t.about("A slider on the screen over a range of values.");
  t.field("rect", &Slider::rect);
  // A file's fields are written in the order of their names (minValue and maxValue before value, then
  // integersOnly, which only rounds the value again), so the value is fitted into the file's range,
  // never into the default one, whatever order the file lists them in.
  t.property("minValue", &Slider::minValue, &Slider::setMinValue);
  t.property("maxValue", &Slider::maxValue, &Slider::setMaxValue);
  t.property("integersOnly", &Slider::integersOnly, &Slider::setIntegersOnly);
  t.property("value", &Slider::value, &Slider::setValueWithoutNotify);
  t.event("onValueChanged", &Slider::onValueChanged);
}

}  // namespace ui
