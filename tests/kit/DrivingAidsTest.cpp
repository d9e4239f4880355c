// Small kit parts of the driving screen and the road: the held-button repeater and the trail mark.

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/kit/HoldRepeater.h"
#include "platform/kit/TrailMark.h"
#include "platform/ui/Button.h"

namespace kit_test {
namespace {

// Steps a world by hand and watches two components that work in its frames. The repeater turns a
// held button into one event a frame, counted here through a listener. The trail mark samples its
// object's position into a capped list, fades by its age on the world's clock, and at the end
// removes its object.
TEST(HoldRepeater, RaisesOncePerFrameWhileTheButtonIsHeld) {
  engine::World world;
  engine::SceneObject& steer = world.createObject("SteerRight");
  auto& button = steer.add<ui::Button>();
  auto& repeater = steer.add<kit::HoldRepeater>();
  int held = 0;
  repeater.onHeld.add([&held] { ++held; });
  world.step(0.02f);
  EXPECT_EQ(held, 0);
  button.press();
  for (int i = 0; i < 5; ++i) world.step(0.02f);
  EXPECT_EQ(held, 5);
  button.release();
  world.step(0.02f);
  EXPECT_EQ(held, 5);
}

TEST(TrailMark, RecordsWhereItWentAndKeepsTheNewestPoints) {
  engine::World world;
  engine::SceneObject& mark = world.createObject("skid");
  auto& trail = mark.add<kit::TrailMark>();
  trail.maxPoints = 4;
  world.step(0.02f);
  EXPECT_EQ(trail.points.size(), 1u);
  mark.transform().setPosition({0, 0, 0.05f});
  world.step(0.02f);
  EXPECT_EQ(trail.points.size(), 1u) << "too short a step for a new point";
  // With the first point at z 0 these make six; the cap of 4 drops the oldest two and leaves z 2
  // to 5.
  for (int i = 1; i <= 5; ++i) {
    mark.transform().setPosition({0, 0, static_cast<float>(i)});
    world.step(0.02f);
  }
  ASSERT_EQ(trail.points.size(), 4u);
  EXPECT_EQ(trail.points.front(), glm::vec3(0, 0, 2));
  EXPECT_EQ(trail.points.back(), glm::vec3(0, 0, 5));
}

TEST(TrailMark, RemovesItselfAfterItsLifetime) {
  engine::World world;
  engine::SceneObject& mark = world.createObject("skid");
  mark.add<kit::TrailMark>().lifetime = 1.0f;
  // The handle turns false once the object is destroyed, where the plain reference would dangle.
  engine::Handle<engine::SceneObject> handle = mark;
  // 45 steps of 0.02 s make 0.9 s, short of the 1 s lifetime; the next 10 reach 1.1 s.
  for (int i = 0; i < 45; ++i) world.step(0.02f);
  EXPECT_TRUE(handle);
  for (int i = 0; i < 10; ++i) world.step(0.02f);
  EXPECT_FALSE(handle);
}

TEST(TrailMark, FadesOverTheEndOfItsLifetime) {
  engine::World world;
  world.step(0.5f);  // the mark starts later than the clock
  auto& trail = world.createObject("skid").add<kit::TrailMark>();
  trail.lifetime = 4.0f;
  world.step(0.02f);
  const double start = trail.startedAt;
  EXPECT_GT(start, 0.0);
  // With a lifetime of 4 the fade runs from age 3 to 4, so 3.5 gives half; later ages stay at 0.
  const std::pair<double, float> cases[] = {{0.0, 1.0f}, {3.0, 1.0f}, {3.5, 0.5f}, {4.0, 0.0f}, {9.0, 0.0f}};
  for (auto [age, opacity] : cases) EXPECT_NEAR(trail.opacityAt(start + age, 1.0f), opacity, 1e-6f) << age;
  trail.lifetime = 0.0f;  // a mark that stays never fades
  EXPECT_EQ(trail.opacityAt(start + 100.0, 1.0f), 1.0f);
}

}  // namespace
}  // namespace kit_test
