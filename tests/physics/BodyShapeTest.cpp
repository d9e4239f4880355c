// A body's shape as its colliders come, move and go: a lone collider at the centre of mass, or
// several anywhere, each in its place and each named as itself in the events it raises.

#include "physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using Lines = std::vector<std::string>;

class BodyShapeTest : public PhysicsTest {
 protected:
  // A part with a 1 m box on a child object of `body`, at `local` in the body's frame.
  physics::BoxCollider& part(engine::SceneObject& body, const std::string& name, const glm::vec3& local) {
    engine::SceneObject& p = world.createObject(name, &body.transform());
    p.transform().setLocalPosition(local);
    auto& collider = p.add<physics::BoxCollider>();
    collider.setSize({1, 1, 1});
    return collider;
  }
};

// A crate on the ground gets an arm 3 m to the side, which moves up out of a zone there, back
// down into it, and goes: the zone hears the arm itself, and the crate stands where it stood.
TEST_F(BodyShapeTest, ASecondColliderAddedMovedAndRemovedTakesItsPlace) {
  ground();
  Lines log;
  triggerBox("zone", {3, 0.5f, 0}, {1.2f, 1.2f, 1.2f}).add<TriggerLog>(log);
  engine::SceneObject& crate = box("crate", {0, 0.5f, 0}, {1, 1, 1}, 10.0f);
  seconds(0.5f);
  EXPECT_TRUE(log.empty());

  physics::BoxCollider& arm = part(crate, "arm", {3, 0, 0});
  steps(1);
  EXPECT_EQ(log, (Lines{"begin arm"}));
  seconds(0.5f);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f) << "standing on both boxes";
  EXPECT_NEAR(crate.transform().position().x, 0.0f, 0.02f);

  log.clear();
  arm.transform().setLocalPosition({0, 3, 0});
  steps(1);
  EXPECT_EQ(log, (Lines{"end arm"}));
  arm.transform().setLocalPosition({3, 0, 0});
  steps(1);
  EXPECT_EQ(log, (Lines{"end arm", "begin arm"}));

  log.clear();
  world.destroyNow(arm.object());
  seconds(0.5f);
  EXPECT_TRUE(log.empty()) << "a removed collider's contacts end without an exit";
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f) << "standing on its own box again";
  EXPECT_NEAR(crate.transform().position().x, 0.0f, 0.02f);
}

// A kinematic cart whose only box is on a child object: moved off the cart's origin the box takes
// the zone's place, and back at the origin it leaves it again.
TEST_F(BodyShapeTest, ALoneColliderMovedOffTheCentreAndBackTakesItsPlace) {
  Lines log;
  triggerBox("zone", {3, 0, 0}, {1.2f, 1.2f, 1.2f}).add<TriggerLog>(log);
  engine::SceneObject& cart = world.createObject("cart");
  cart.add<physics::RigidBody>().setKinematic(true);
  physics::BoxCollider& leg = part(cart, "leg", {0, 0, 0});
  steps(2);
  EXPECT_TRUE(log.empty());
  leg.transform().setLocalPosition({3, 0, 0});
  steps(1);
  EXPECT_EQ(log, (Lines{"begin leg"}));
  leg.transform().setLocalPosition({0, 0, 0});
  steps(1);
  EXPECT_EQ(log, (Lines{"begin leg", "end leg"}));
  leg.transform().setLocalPosition({3, 0, 0});
  steps(1);
  EXPECT_EQ(log.back(), "begin leg");
}

struct HitCase {
  const char* name;
  bool withArm;
  float dropX;           // where the ball falls onto the bench
  const char* expected;  // what the ball hits
};

class BodyShapeHitTest : public BodyShapeTest, public ::testing::WithParamInterface<HitCase> {};

// A ball dropped on a bench (its own box, and maybe an arm on a child object) hears of the very
// collider it lands on.
TEST_P(BodyShapeHitTest, ContactNamesTheColliderHit) {
  ground();
  engine::SceneObject& bench = box("bench", {0, 0.5f, 0}, {1, 1, 1}, 50.0f);
  if (GetParam().withArm) part(bench, "arm", {3, 0, 0});
  Lines log;
  engine::SceneObject& drop = ball("ball", {GetParam().dropX, 2, 0}, 0.2f);
  drop.add<CollisionLog>(log);
  seconds(1.0f);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), std::string("collide ") + GetParam().expected);
  EXPECT_NEAR(drop.transform().position().y, 1.2f, 0.05f) << "resting on top of it";
}

INSTANTIATE_TEST_SUITE_P(Forms, BodyShapeHitTest,
                         ::testing::Values(HitCase{"alone", false, 0.0f, "bench"},
                                           HitCase{"ownBoxBesideAnArm", true, 0.0f, "bench"},
                                           HitCase{"arm", true, 3.0f, "arm"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A collider riding on a body as a trigger is no part of its shape: a ball resting on the arm falls
// through once the arm turns trigger, and a ball dropped again lands on it once it is solid again.
TEST_F(BodyShapeTest, ACollidersTriggerFlagTakesItOutOfTheBodysShapeAndBack) {
  ground();
  engine::SceneObject& bench = box("bench", {0, 0.5f, 0}, {1, 1, 1}, 50.0f);
  physics::BoxCollider& arm = part(bench, "arm", {3, 1, 0});
  engine::SceneObject& drop = ball("ball", {3, 2, 0}, 0.2f);
  seconds(1.0f);
  EXPECT_NEAR(drop.transform().position().y, 2.2f, 0.05f) << "on the arm";
  arm.setTrigger(true);
  seconds(1.0f);
  EXPECT_NEAR(drop.transform().position().y, 0.2f, 0.05f) << "fallen through to the ground";
  EXPECT_NEAR(bench.transform().position().y, 0.5f, 0.02f);
  arm.setTrigger(false);
  drop.transform().setPosition({3, 3, 0});
  seconds(1.0f);
  EXPECT_NEAR(drop.transform().position().y, 2.2f, 0.05f) << "on the solid arm again";
}

struct RestCase {
  const char* name;
  float scale;
  glm::vec3 center;        // the collider's, in the object's unscaled frame
  glm::vec3 centerOfMass;  // the body's
  float restingY;          // of the object's origin, on the ground
};

class BodyShapeRestTest : public BodyShapeTest, public ::testing::WithParamInterface<RestCase> {};

// A crate of one 1 m box, scaled, with its box off its origin or its centre of mass elsewhere,
// rests with its box on the ground, and stays there when its centre of mass moves back.
TEST_P(BodyShapeRestTest, CrateRestsOnItsBoxWhereverItsCentres) {
  const RestCase& c = GetParam();
  ground();
  engine::SceneObject& crate = world.createObject("crate");
  crate.transform().setPosition({0, c.restingY, 0});
  crate.transform().setLocalScale(glm::vec3(c.scale));
  auto& body = crate.add<physics::RigidBody>();
  body.setMass(10.0f);
  body.setCenterOfMass(c.centerOfMass);
  auto& collider = crate.add<physics::BoxCollider>();
  collider.setSize({1, 1, 1});
  collider.setCenter(c.center);
  seconds(1.0f);
  EXPECT_NEAR(crate.transform().position().y, c.restingY, 0.02f);
  body.setCenterOfMass(glm::vec3(0.0f));
  seconds(1.0f);
  EXPECT_NEAR(crate.transform().position().y, c.restingY, 0.02f) << "centre of mass back at the origin";
  body.setCenterOfMass({0, -0.2f, 0});
  seconds(1.0f);
  EXPECT_NEAR(crate.transform().position().y, c.restingY, 0.02f) << "centre of mass moved on the live body";
}

INSTANTIATE_TEST_SUITE_P(Forms, BodyShapeRestTest,
                         ::testing::Values(RestCase{"plain", 1.0f, {0, 0, 0}, {0, 0, 0}, 0.5f},
                                           RestCase{"scaled", 2.0f, {0, 0, 0}, {0, 0, 0}, 1.0f},
                                           RestCase{"scaledOffCentre", 2.0f, {0, 0.25f, 0}, {0, 0, 0}, 0.5f},
                                           RestCase{"massBelowTheBox", 1.0f, {0, 0, 0}, {0, -0.3f, 0}, 0.5f},
                                           RestCase{
                                               "massAtTheOffsetBox", 1.0f, {0, 0.5f, 0}, {0, 0.5f, 0}, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace physics_test
