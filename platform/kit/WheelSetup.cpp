/*
 * Loads, changes and saves the axis choices for the three wheel roles, and turns raw axis readings
 * into steering and pedal values. A role's enum value indexes both roleKeys and choices_, so the
 * three must keep one order. choose and invert write to the store at once, and stored reads the
 * same keys back.
 */
#include "platform/kit/WheelSetup.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/kit/KitKeys.h"
#include "platform/prefs/PrefStore.h"

namespace kit {

namespace {

struct RoleKeys {
  std::string_view axis;
  std::string_view inverted;
};

constexpr std::array<RoleKeys, WheelSetup::roleCount> roleKeys{{
    {KitKeys::axisSteer, KitKeys::axisSteerInverted},
    {KitKeys::axisThrottle, KitKeys::axisThrottleInverted},
    {KitKeys::axisBrake, KitKeys::axisBrakeInverted},
}};

bool isAxisChoice(int axis) {
  return axis >= WheelAxisChoice::none && axis < WheelAxisChoice::mostAxes;
}

// A NaN would pass through std::clamp unchanged, so a reading that is not finite becomes 0, the
// middle.
float clampedReading(float reading) {
  return std::isfinite(reading) ? std::clamp(reading, -1.0f, 1.0f) : 0.0f;
}

}  // namespace

WheelSetup WheelSetup::stored(const prefs::PrefStore& store) {
  WheelSetup setup;
  for (std::size_t i = 0; i < roleCount; ++i) {
    WheelAxisChoice& choice = setup.choices_[i];
    if (store.hasKey(roleKeys[i].axis)) {
      const int axis = store.getInt(roleKeys[i].axis, WheelAxisChoice::ownLayout);
      if (isAxisChoice(axis)) choice.axis = axis;
    }
    choice.inverted = store.getInt(roleKeys[i].inverted) == 1;
  }
  return setup;
}

void WheelSetup::choose(WheelRole role, int axis, prefs::PrefStore& store) {
  const auto i = static_cast<std::size_t>(role);
  choices_[i].axis = isAxisChoice(axis) ? axis : WheelAxisChoice::ownLayout;
  // ownLayout is kept as a missing key, so stored finds nothing and leaves the default.
  if (choices_[i].axis == WheelAxisChoice::ownLayout) {
    store.deleteKey(roleKeys[i].axis);
  } else {
    store.setInt(roleKeys[i].axis, choices_[i].axis);
  }
}

void WheelSetup::invert(WheelRole role, bool inverted, prefs::PrefStore& store) {
  const auto i = static_cast<std::size_t>(role);
  choices_[i].inverted = inverted;
  store.setInt(roleKeys[i].inverted, inverted ? 1 : 0);
}

float WheelSetup::steering(float reading, bool inverted) {
  const float steer = clampedReading(reading);
  return inverted ? -steer : steer;
}

float WheelSetup::pedalTravel(float reading, bool inverted) {
  if (!std::isfinite(reading)) return 0.0f;  // a pedal nobody can read is not pressed
  const float r = clampedReading(reading);
  // A reading of -0.5 gives (-0.5 + 1) * 0.5 = 0.25 pressed, or 0.75 when inverted.
  return (inverted ? 1.0f - r : r + 1.0f) * 0.5f;
}

}  // namespace kit
