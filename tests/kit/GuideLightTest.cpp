// The guide light: the lamp on the side nearer the target flashes; no target or disabled, dark.

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/kit/GuideLight.h"

namespace kit_test {
namespace {

class GuideLightTest : public ::testing::Test {
 protected:
  engine::World world;
  engine::SceneObject& truck = world.createObject("Truck");
  engine::SceneObject& left = world.createObject("Left", &truck.transform());
  engine::SceneObject& right = world.createObject("Right", &truck.transform());
  kit::GuideLight& light = truck.add<kit::GuideLight>();
  engine::SceneObject& gate = world.createObject("Gate");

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
  EXPECT_FALSE(left.ownActive());
  EXPECT_FALSE(right.ownActive());
  EXPECT_EQ(light.flashingSide(), 0);
}

TEST_F(GuideLightTest, FlashesOnTheSideOfTheTargetInTheTrucksOwnAxes) {
  light.target = gate.transform();
  gate.transform().setPosition({-5, 0, 10});
  frames(1);
  EXPECT_EQ(light.flashingSide(), -1);
  EXPECT_TRUE(left.ownActive());
  EXPECT_FALSE(right.ownActive());
  // On and off every 0.4 s.
  int changes = 0;
  bool was = left.ownActive();
  for (int i = 0; i < 16; ++i) {
    frames(1);
    EXPECT_FALSE(right.ownActive());
    if (left.ownActive() != was) ++changes;
    was = left.ownActive();
  }
  EXPECT_EQ(changes, 4);
  // The truck turns round: the same gate is now on its right.
  truck.transform().setAngles({0, 180, 0});
  frames(1);
  EXPECT_EQ(light.flashingSide(), 1);
  EXPECT_FALSE(left.ownActive());
}

TEST_F(GuideLightTest, DisabledItGoesDark) {
  light.target = gate.transform();
  gate.transform().setPosition({5, 0, 0});
  frames(1);
  ASSERT_TRUE(right.ownActive());
  light.setEnabled(false);
  EXPECT_FALSE(right.ownActive());
  frames(3);
  EXPECT_FALSE(right.ownActive());
}

}  // namespace
}  // namespace kit_test
