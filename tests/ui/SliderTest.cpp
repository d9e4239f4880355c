// Where a slider's value ends up for ranges of every shape.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/ui/Slider.h"

namespace {

// Checks the value a slider settles on for a range, a rounding rule and an input, and its position
// within the range. Each case sets up a new slider, with the value given last so that the finished
// range applies to it. Clamping comes before rounding, and a rounded value must still lie in the
// range.
struct ClampCase {
  const char* what;
  float minValue;
  float maxValue;
  bool integersOnly;
  float input;
  float expected;
};

class SliderClamp : public testing::TestWithParam<ClampCase> {
 protected:
  engine::World world;
};

TEST_P(SliderClamp, KeepsTheValueInTheRange) {
  const ClampCase& c = GetParam();
  auto& slider = world.createObject("xp").add<ui::Slider>();
  slider.setMinValue(c.minValue);
  slider.setMaxValue(c.maxValue);
  slider.setIntegersOnly(c.integersOnly);
  slider.setValue(c.input);
  EXPECT_FLOAT_EQ(slider.value(), c.expected) << c.what;
}

constexpr float infinity = std::numeric_limits<float>::infinity();

// Halves round away from zero: 42.5 gives 43 and -5.5 gives -6. Between 0.4 and 1.6, rounding
// would turn 0.4 into 0 and 1.6 into 2, both outside, so each becomes 1. Between 0.2 and 0.8 there
// is no whole number, and 0.5 stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Ranges, SliderClamp,
    testing::Values(
        ClampCase{"inside", 0, 1, false, 0.25f, 0.25f}, ClampCase{"above", 0, 1, false, 3, 1},
        ClampCase{"below", 0, 1, false, -3, 0},
        ClampCase{"infinity clamps to the top", 0, 100, false, infinity, 100},
        ClampCase{"whole numbers round down", 0, 100, true, 42.4f, 42},
        ClampCase{"whole numbers round halves up", 0, 100, true, 42.5f, 43},
        ClampCase{"whole numbers clamp first", 0, 100, true, 512.7f, 100},
        ClampCase{"negative range", -10, -2, true, -5.5f, -6},
        ClampCase{"minimum above maximum: the range is taken the other way round", 10, 0, false, 4, 4},
        ClampCase{"... and values above it stop at the larger bound", 10, 0, false, 12, 10},
        ClampCase{"... and below at the smaller one", 10, 0, false, -1, 0},
        ClampCase{"empty range", 5, 5, false, 9, 5},
        ClampCase{"rounding would leave the range: nearest whole number inside", 0.4f, 1.6f, true, 0.4f, 1},
        ClampCase{"... at the top too", 0.4f, 1.6f, true, 1.6f, 1},
        ClampCase{"no whole number in the range: the clamped value", 0.2f, 0.8f, true, 0.5f, 0.5f}));

TEST(Slider, NormalizedValueFollowsTheRange) {
  engine::World world;
  auto& slider = world.createObject("xp").add<ui::Slider>();
  slider.setMaxValue(200.0f);
  slider.setMinValue(100.0f);
  // Halfway through the range: (150 - 100) / (200 - 100) = 0.5.
  slider.setValue(150.0f);
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.5f);
  // Both bounds are now 100; dividing by that width of zero would not give a usable number, so the
  // result has to be 0.
  slider.setMaxValue(100.0f);
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.0f) << "an empty range has nowhere to go";
}

}  // namespace
