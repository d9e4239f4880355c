#pragma once
// How a steering wheel and its pedals drive the truck: which of the device's axes steers, which
// throttles and which brakes, each maybe running the other way, as the player chose them in the
// Controls panel (stored under the kit's keys "KitAxisSteer" ...). Where nothing is chosen the
// device's own layout applies: a device SDL knows as a game controller steers with its left stick
// axis and takes its triggers as pedals; any other with its axes 0, 1 and 2.
//
// Readings are -1 .. 1. The wheel turns the truck's steering at full lock when its axis is at an end.
// A pedal rests at one end of its axis (-1, or +1 when inverted) and counts as pressed by the
// fraction of its travel toward the other end.

#include <array>
#include <cstddef>

namespace prefs {
class PrefStore;
}  // namespace prefs

namespace kit {

enum class WheelRole { steer, throttle, brake };

struct WheelAxisChoice {
  static constexpr int ownLayout = -2;  // nothing chosen: the device's own axis
  static constexpr int none = -1;       // no axis does it
  static constexpr int mostAxes = 64;   // axes from 0 to mostAxes - 1 can be chosen

  int axis = ownLayout;
  bool inverted = false;

  friend bool operator==(const WheelAxisChoice&, const WheelAxisChoice&) = default;
};

class WheelSetup {
 public:
  static constexpr std::size_t roleCount = 3;

  // The stored choices; a stored axis that cannot be one reads as the device's own layout.
  static WheelSetup stored(const prefs::PrefStore& store);

  const WheelAxisChoice& choice(WheelRole role) const { return choices_[static_cast<std::size_t>(role)]; }
  // Chooses the axis of `role` (ownLayout forgets the choice) and stores it; an axis outside
  // [none, mostAxes) is taken as ownLayout.
  void choose(WheelRole role, int axis, prefs::PrefStore& store);
  void invert(WheelRole role, bool inverted, prefs::PrefStore& store);

  // The steering, -1 (full left) .. 1 (full right), of a wheel axis reading.
  static float steering(float reading, bool inverted);
  // How far a pedal is pressed, 0 .. 1, at `reading`.
  static float pedalTravel(float reading, bool inverted);

 private:
  std::array<WheelAxisChoice, roleCount> choices_{};
};

// Whether a pedal's readings can be trusted yet: some devices report 0 (half-way for a pedal) for an
// axis until it first moves, and a pedal already held down when the device is found must not drive
// off either. Until the reading differs from the one the device opened with, the pedal is at rest.
class PedalWatch {
 public:
  explicit PedalWatch(float opening = 0.0f) : opening_(opening) {}

  // `travel` (0 .. 1) as the game should take it, given the axis' current `reading`.
  float travel(float reading, float travel) {
    if (reading != opening_) moved_ = true;
    return moved_ ? travel : 0.0f;
  }
  bool moved() const { return moved_; }

 private:
  float opening_;
  bool moved_ = false;
};

}  // namespace kit
