// The guide arrow points along the ground at the first shown of its targets, in their order, and
// hides with none shown; a load's carried sign shows while the fork platform is under the load.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/World.h"
#include "platform/kit/CarriedSign.h"
#include "platform/kit/GuideArrow.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Text.h"

namespace kit_test {
namespace {

// Checks two signs that lead the player, each in a scene its fixture builds anew for every test.
// The arrow's tests switch targets on and off or move them, step the world once, and read the nose
// direction, the label and the current target. The carried sign's tests move kinematic boxes in
// and out of a trigger volume instead, and need a few steps for the contact to be found. In both,
// the components act only as the world steps, so a change must be followed by a step before it is
// checked.
class GuideArrowTest : public ::testing::Test {
 protected:
  engine::World world;
  engine::SceneObject& arrow = world.createObject("Arrow");
  // The visible part is a child, so hiding it leaves the arrow's own object active and its
  // component able to show it again.
  engine::SceneObject& body = world.createObject("Body", &arrow.transform());
  engine::SceneObject& gate = world.createObject("Gate");
  engine::SceneObject& bay = world.createObject("Bay");
  engine::SceneObject& distance = world.createObject("Distance");
  ui::Text& distanceText = distance.add<ui::Text>();
  kit::GuideArrow& guide = arrow.add<kit::GuideArrow>();

  void SetUp() override {
    // The order is the priority: the gate wins over the bay whenever both are shown, however near
    // the bay is.
    guide.targets = {gate, bay};
    guide.body = body;
    guide.distanceLabel = distanceText;
    arrow.transform().setPosition({0, 4, 0});
    gate.transform().setPosition({0, 1, 30});
    bay.transform().setPosition({-40, 0, 0});
  }
  // Where the arrow's nose points, on the ground.
  glm::vec2 pointing() const {
    // The height is dropped, so the result's y holds the world's z: a nose along +z reads as (0,
    // 1).
    const glm::vec3 nose = arrow.transform().forward();
    return {nose.x, nose.z};
  }
};

TEST_F(GuideArrowTest, PointsAtTheFirstShownTargetAlongTheGround) {
  struct Case {
    bool gateShown, bayShown;
    glm::vec2 way;  // expected nose direction; zero: no target
    const char* distance;
  };
  const Case cases[] = {
      {true, true, {0, 1}, "30 m"},    // the gate comes first
      {false, true, {-1, 0}, "40 m"},  // the gate passed: the bay
      {true, false, {0, 1}, "30 m"},
      {false, false, {0, 0}, ""},  // nothing to point at: hidden
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gateShown << c.bayShown);
    gate.setActive(c.gateShown);
    bay.setActive(c.bayShown);
    world.step(0.02f);
    const bool any = c.gateShown || c.bayShown;
    EXPECT_EQ(body.ownActive(), any);
    EXPECT_EQ(distance.ownActive(), any);
    EXPECT_EQ(guide.current(), c.gateShown ? &gate : c.bayShown ? &bay : nullptr);
    // A hidden arrow has no direction or distance worth checking.
    if (!any) continue;
    EXPECT_NEAR(pointing().x, c.way.x, 1e-4f);
    EXPECT_NEAR(pointing().y, c.way.y, 1e-4f);
    EXPECT_NEAR(arrow.transform().forward().y, 0.0f, 1e-5f) << "level: the target's height does not tip it";
    EXPECT_EQ(distanceText.text, c.distance);
  }
}

TEST_F(GuideArrowTest, FollowsATargetAsItMovesAndATargetInsideAHiddenGroupIsNotShown) {
  world.step(0.02f);
  gate.transform().setPosition({30, 0, 30});
  world.step(0.02f);
  // The gate is as far along x as along z, so each part of the unit direction is the square root
  // of 0.5, about 0.707.
  EXPECT_NEAR(pointing().x, std::sqrt(0.5f), 1e-4f);
  EXPECT_NEAR(pointing().y, std::sqrt(0.5f), 1e-4f);
  // The gate inside a group that is switched off: the bay is next.
  engine::SceneObject& group = world.createObject("Route");
  // The gate's own active flag stays on here; only its parent is switched off, so the arrow has to
  // judge the whole chain of parents.
  gate.transform().setParent(&group.transform());
  group.setActive(false);
  world.step(0.02f);
  EXPECT_EQ(guide.current(), &bay);
  // Right over the target it keeps the way it pointed.
  bay.transform().setPosition({0, 0, 0});
  // The arrow stands at x 0, z 0 as well, so the ground offset is zero and gives no direction to
  // turn to. The comparison below is exact because the old heading must be left as it was.
  const glm::vec2 before = pointing();
  world.step(0.02f);
  EXPECT_EQ(pointing(), before);
  EXPECT_EQ(distanceText.text, "0 m");
}

TEST(GuideArrowDistance, RoundsToWholeMetres) {
  EXPECT_EQ(kit::GuideArrow::distanceText(0.4f), "0 m");
  // A half rounds up, and a negative distance further down is held at zero.
  EXPECT_EQ(kit::GuideArrow::distanceText(44.5f), "45 m");
  EXPECT_EQ(kit::GuideArrow::distanceText(1012.2f), "1012 m");
  EXPECT_EQ(kit::GuideArrow::distanceText(-3.0f), "0 m");
}

// The trigger and its component sit on a child of the load, while the sign is an object of its own
// that outlives the load. The fork and the stranger are set up alike but for the tag, so a
// difference in the sign can only come from that tag.
class CarriedSignTest : public ::testing::Test {
 protected:
  engine::World world;
  physics::PhysicsWorld& physics = world.install(std::make_unique<physics::PhysicsWorld>());
  engine::SceneObject& sign = world.createObject("Drop Zone Sign");
  engine::SceneObject& load = world.createObject("Parcel");
  engine::SceneObject& pickup = world.createObject("Pickup", &load.transform());
  engine::SceneObject& fork = world.createObject("Fork");
  engine::SceneObject& stranger = world.createObject("Stranger");

  void SetUp() override {
    auto& volume = pickup.add<physics::BoxCollider>();
    volume.setSize({2, 1, 2});
    volume.setTrigger(true);
    pickup.add<kit::CarriedSign>().sign = sign;
    fork.setTag("ForkPlatform");
    for (engine::SceneObject* mover : {&fork, &stranger}) {
      // Both wait 20 away on x, well outside the trigger, which reaches 1 to each side of the
      // load.
      mover->transform().setPosition({20, 0, 0});
      mover->add<physics::RigidBody>().setKinematic(true);
      mover->add<physics::BoxCollider>().setSize({1, 0.2f, 1});
    }
  }
  void steps(int count) {
    for (int i = 0; i < count; ++i) world.step(0.02f);
  }
};

TEST_F(CarriedSignTest, ShowsWhileTheForkIsUnderTheLoad) {
  steps(2);
  EXPECT_FALSE(sign.ownActive()) << "hidden until the load is carried";
  stranger.transform().setPosition({0, 0, 0});
  steps(3);
  EXPECT_FALSE(sign.ownActive()) << "only the fork platform carries";
  fork.transform().setPosition({0, 0, 0});
  steps(3);
  EXPECT_TRUE(sign.ownActive());
  // The stranger is still inside the volume, so the sign must go by the fork leaving and not by
  // the volume being empty.
  fork.transform().setPosition({20, 0, 0});
  steps(3);
  EXPECT_FALSE(sign.ownActive()) << "the forks came out: set down or dropped";
}

TEST_F(CarriedSignTest, ALoadThatGoesWhileCarriedIsCarriedNoMore) {
  fork.transform().setPosition({0, 0, 0});
  steps(3);
  ASSERT_TRUE(sign.ownActive());
  // The fork has not moved out: the pickup goes with its parent, and the sign must be switched off
  // although its component is being destroyed.
  world.destroy(load);
  steps(2);
  EXPECT_FALSE(sign.ownActive());
}

}  // namespace
}  // namespace kit_test
