// A steering wheel's axes: the steering at full lock, pedals pressed by their travel, the player's
// choice of axes stored under the kit's keys, and pedals that read nothing true until they move.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/kit/KitKeys.h"
#include "platform/kit/WheelSetup.h"
#include "platform/prefs/PrefStore.h"

namespace kit_test {
namespace {

using kit::WheelAxisChoice;
using kit::WheelRole;
using kit::WheelSetup;

// Follows axis readings through the static steering and pedal conversions, axis choices through a
// PrefStore and back, and pedal travel through PedalWatch. stored() builds a WheelSetup from a
// store; choose() and invert() change the setup and write the same change to the store they are
// given, so a second stored() must agree with the first setup. PedalWatch remembers whether its
// pedal has moved, so the order of its calls matters. This constant stands for a reading that is
// no number, which must come out as straight or unpressed.
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

TEST(WheelSetup, AFullAxisIsFullLockAndInvertingTurnsItRound) {
  const struct {
    float reading;
    bool inverted;
    float steer;
  } cases[] = {{0.0f, false, 0.0f},   {1.0f, false, 1.0f}, {-1.0f, false, -1.0f}, {0.25f, false, 0.25f},
               {0.25f, true, -0.25f}, {-1.0f, true, 1.0f}, {3.0f, false, 1.0f},   {nan, false, 0.0f}};
  // Readings past the ends are held at full lock, so 3 gives 1.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.reading << (c.inverted ? " inverted" : ""));
    EXPECT_FLOAT_EQ(WheelSetup::steering(c.reading, c.inverted), c.steer);
  }
}

TEST(WheelSetup, APedalIsPressedByTheFractionOfItsTravelFromItsRestingEnd) {
  const struct {
    float reading;
    bool inverted;
    float travel;
  } cases[] = {
      {-1.0f, false, 0.0f}, {1.0f, false, 1.0f}, {0.0f, false, 0.5f}, {-0.5f, false, 0.25f},
      {1.0f, true, 0.0f},   {-1.0f, true, 1.0f}, {0.5f, true, 0.25f}, {-7.0f, false, 0.0f},
      {nan, false, 0.0f},   {nan, true, 0.0f},
  };
  // Travel is (reading + 1) / 2, or (1 - reading) / 2 when inverted, held within 0 and 1: -0.5
  // gives 0.25, as does 0.5 inverted, and -7 gives 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.reading << (c.inverted ? " inverted" : ""));
    EXPECT_FLOAT_EQ(WheelSetup::pedalTravel(c.reading, c.inverted), c.travel);
  }
}

TEST(WheelSetup, ChoicesAreStoredAndReadBack) {
  prefs::PrefStore store;
  WheelSetup setup = WheelSetup::stored(store);
  for (WheelRole role : {WheelRole::steer, WheelRole::throttle, WheelRole::brake})
    EXPECT_EQ(setup.choice(role), WheelAxisChoice{})
        << "nothing stored: the device's own layout, not inverted";

  setup.choose(WheelRole::throttle, 3, store);
  setup.invert(WheelRole::throttle, true, store);
  setup.choose(WheelRole::brake, WheelAxisChoice::none, store);
  EXPECT_EQ(store.getInt(kit::KitKeys::axisThrottle), 3);
  EXPECT_EQ(store.getInt(kit::KitKeys::axisThrottleInverted), 1);
  // The fallback 9 proves that -1 was really stored. Choosing no axis is a choice and keeps its
  // key, whereas going back to the device's own layout removes it.
  EXPECT_EQ(store.getInt(kit::KitKeys::axisBrake, 9), -1);
  const WheelSetup again = WheelSetup::stored(store);
  EXPECT_EQ(again.choice(WheelRole::throttle), (WheelAxisChoice{3, true}));
  EXPECT_EQ(again.choice(WheelRole::brake), (WheelAxisChoice{WheelAxisChoice::none, false}));
  EXPECT_EQ(again.choice(WheelRole::steer), WheelAxisChoice{});

  setup.choose(WheelRole::throttle, WheelAxisChoice::ownLayout, store);
  EXPECT_FALSE(store.hasKey(kit::KitKeys::axisThrottle)) << "back to the device's own layout";
  // A number out of range falls back to the own layout instead of being held at the highest axis.
  setup.choose(WheelRole::steer, 500, store);
  EXPECT_EQ(setup.choice(WheelRole::steer).axis, WheelAxisChoice::ownLayout) << "no device has that axis";
}

TEST(WheelSetup, StoredValuesThatCannotBeAnAxisReadAsTheDevicesOwnLayout) {
  prefs::PrefStore store;
  store.setInt(kit::KitKeys::axisSteer, -5);
  // mostAxes itself is already out of range.
  store.setInt(kit::KitKeys::axisThrottle, WheelAxisChoice::mostAxes);
  // Neither value is bent to fit: the text "2" is not read as axis 2, and an inverted flag of 3
  // does not count as true.
  store.setString(kit::KitKeys::axisBrake, "2");
  store.setInt(kit::KitKeys::axisBrakeInverted, 3);
  const WheelSetup setup = WheelSetup::stored(store);
  for (WheelRole role : {WheelRole::steer, WheelRole::throttle, WheelRole::brake})
    EXPECT_EQ(setup.choice(role), WheelAxisChoice{});
}

TEST(PedalWatch, APedalIsAtRestUntilItMoves) {
  // A device that reports 0 (half-way) until the pedal first moves.
  kit::PedalWatch unread(0.0f);
  // The first argument is the raw reading, the second the travel worked out from it. While the
  // reading stays at the one the watch was built with, the answer is 0; otherwise this untouched
  // pedal would count as half pressed.
  EXPECT_EQ(unread.travel(0.0f, 0.5f), 0.0f);
  EXPECT_EQ(unread.travel(0.0f, 0.5f), 0.0f);
  EXPECT_FLOAT_EQ(unread.travel(-0.9f, 0.05f), 0.05f) << "moved: its readings count from now on";
  // The same reading as at the start now counts, because having moved once is remembered.
  EXPECT_FLOAT_EQ(unread.travel(0.0f, 0.5f), 0.5f);

  // A pedal held down as the device is found waits for the player to let go or press on.
  kit::PedalWatch held(1.0f);
  EXPECT_EQ(held.travel(1.0f, 1.0f), 0.0f);
  EXPECT_FALSE(held.moved());
  // Easing off from 1 to 0.8 is a move, so the travel (0.8 + 1) / 2 = 0.9 is passed on.
  EXPECT_FLOAT_EQ(held.travel(0.8f, 0.9f), 0.9f);
}

}  // namespace
}  // namespace kit_test
