// The on-screen steering wheel: turning by dragging round its centre, its limits, springing back.

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/World.h"
#include "platform/kit/SteerDial.h"

namespace kit_test {
namespace {

class SteerDialTest : public ::testing::Test {
 protected:
  engine::World world;
  kit::SteerDial& dial = world.createObject("Wheel").add<kit::SteerDial>();
};

TEST(SteerDial, ValueIsTheAngleOverTheMaximum) {
  struct Case {
    std::vector<glm::vec2> path;  // from the press on, relative to the centre
    float angle;
  };
  const Case cases[] = {
      {{{0, 1}, {1, 0}}, 90.0f},                     // a quarter turn clockwise: right
      {{{0, 1}, {-1, 0}}, -90.0f},                   // anticlockwise: left
      {{{0, 5}, {3, 3}, {3, -3}, {0, -5}}, 180.0f},  // the distance from the centre does not count
      {{{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {0, 1}, {1, 0}}, 450.0f},  // past half a turn it keeps counting
      {{{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {0, 1}, {1, 0}, {0, -1}}, 450.0f},  // held at full lock
      {{{0, 0}, {0, 1}, {1, 0}}, 90.0f},  // pressed on the very centre: counts from the first real move
  };
  for (const Case& c : cases) {
    engine::World world;
    auto& wheel = world.createObject("Wheel").add<kit::SteerDial>();
    ASSERT_TRUE(wheel.press(c.path.front()));
    for (std::size_t i = 1; i < c.path.size(); ++i) wheel.drag(c.path[i]);
    EXPECT_NEAR(wheel.angle(), c.angle, 1e-3f) << c.path.size();
    EXPECT_NEAR(wheel.value(), c.angle / 450.0f, 1e-5f);
  }
}

TEST_F(SteerDialTest, SpringsBackOnceLetGo) {
  dial.press({0, 1});
  dial.drag({1, 0});
  world.step(0.1f);
  EXPECT_EQ(dial.angle(), 90.0f) << "held: it stays";
  EXPECT_TRUE(dial.release());
  EXPECT_FALSE(dial.release());
  world.step(0.1f);  // 600 degrees a second
  EXPECT_NEAR(dial.angle(), 30.0f, 1e-3f);
  world.step(0.1f);
  EXPECT_EQ(dial.angle(), 0.0f) << "stops at straight ahead";
  world.step(0.1f);
  EXPECT_EQ(dial.value(), 0.0f);
}

TEST_F(SteerDialTest, OnlyOnePointerAndOnlyWhileUsable) {
  EXPECT_FALSE(dial.drag({1, 0})) << "not held";
  EXPECT_TRUE(dial.press({0, 1}));
  EXPECT_FALSE(dial.press({0, 1}));
  dial.object().setActive(false);
  EXPECT_FALSE(dial.held()) << "hidden: let go";
  EXPECT_FALSE(dial.press({0, 1}));
}

TEST_F(SteerDialTest, ANonPositiveMaximumReadsStraight) {
  dial.maximumAngle = 0.0f;
  dial.press({0, 1});
  dial.drag({1, 0});
  EXPECT_EQ(dial.value(), 0.0f);
  dial.maximumAngle = -90.0f;
  EXPECT_EQ(dial.value(), 0.0f);
}

}  // namespace
}  // namespace kit_test
