// The guide light: the lamp on the side nearer the target flashes; no target or disabled, dark.

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/kit/GuideLight.h"

namespace kit_test {
namespace {

class GuideLightTest : public ::testing::Test {
 protected:
  engine::World world;
  engine::GameObject& truck = world.createObject("Truck");
  engine::GameObject& left = world.createObject("Left", &truck.transform());
  engine::GameObject& right = world.createObject("Right", &truck.transform());
  engine::GuideLight& light = truck.addComponent<engine::GuideLight>();
  engine::GameObject& gate = world.createObject("Gate");

  void SetUp() override {
    light.leftLamp = left;
    light.rightLamp = right;
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) world.step(0.1f);
  }
};

TEST_F(GuideLightTest, WithoutATargetBothLampsAreDark) {
  frames(1);
  EXPECT_FALSE(left.activeSelf());
  EXPECT_FALSE(right.activeSelf());
  EXPECT_EQ(light.flashingSide(), 0);
}

TEST_F(GuideLightTest, FlashesOnTheSideOfTheTargetInTheTrucksOwnAxes) {
  light.target = gate.transform();
  gate.transform().setPosition({-5, 0, 10});
  frames(1);
  EXPECT_EQ(light.flashingSide(), -1);
  EXPECT_TRUE(left.activeSelf());
  EXPECT_FALSE(right.activeSelf());
  // On and off every 0.4 s.
  int changes = 0;
  bool was = left.activeSelf();
  for (int i = 0; i < 16; ++i) {
    frames(1);
    EXPECT_FALSE(right.activeSelf());
    if (left.activeSelf() != was) ++changes;
    was = left.activeSelf();
  }
  EXPECT_EQ(changes, 4);
  // The truck turns round: the same gate is now on its right.
  truck.transform().setEulerAngles({0, 180, 0});
  frames(1);
  EXPECT_EQ(light.flashingSide(), 1);
  EXPECT_FALSE(left.activeSelf());
}

TEST_F(GuideLightTest, DisabledItGoesDark) {
  light.target = gate.transform();
  gate.transform().setPosition({5, 0, 0});
  frames(1);
  ASSERT_TRUE(right.activeSelf());
  light.setEnabled(false);
  EXPECT_FALSE(right.activeSelf());
  frames(3);
  EXPECT_FALSE(right.activeSelf());
}

}  // namespace
}  // namespace kit_test
