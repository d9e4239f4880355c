// Rigid bodies: resting on ground, kinematic moves that carry what stands on them, placement by code,
// centre of mass, rotation freeze, interpolation, and removal with their object.

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "physics/PhysicsFixture.h"
#include "platform/physics/MeshCollider.h"

namespace physics_test {
namespace {

class RigidBodyTest : public PhysicsTest {};

struct GroundCase {
  const char* name;
  bool mesh;
};

class GroundKindTest : public RigidBodyTest, public ::testing::WithParamInterface<GroundCase> {};

TEST_P(GroundKindTest, BoxFallsAndRestsOnTheGround) {
  engine::SceneObject& g = world.createObject("ground");
  if (GetParam().mesh) {
    g.add<physics::MeshCollider>().setFlatGrid(200.0f, 20);
  } else {
    g.add<physics::PlaneCollider>();
  }
  engine::SceneObject& crate = box("crate", {30, 3, -40}, {1, 1, 1}, 50.0f);
  seconds(3.0f);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(crate.transform().position().x, 30.0f, 0.01f);
  EXPECT_LT(glm::length(crate.component<physics::RigidBody>()->velocity()), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Grounds, GroundKindTest,
                         ::testing::Values(GroundCase{"plane", false}, GroundCase{"mesh", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Moves its kinematic body along +x in every physics step.
class Shuttle : public engine::Component {
 public:
  explicit Shuttle(float speed) : speed_(speed) {}
  void onPhysicsStep() override {
    auto* body = component<physics::RigidBody>();
    body->movePosition(body->position() + glm::vec3(speed_ * world().time().physicsStep, 0, 0));
  }

 private:
  float speed_;
};

TEST_F(RigidBodyTest, KinematicPlatformCarriesABoxStandingOnIt) {
  ground();
  engine::SceneObject& platform = box("platform", {0, 1, 0}, {4, 0.2f, 4}, 1.0f);
  platform.component<physics::RigidBody>()->setKinematic(true);
  engine::SceneObject& crate = box("crate", {0, 1.36f, 0}, {0.5f, 0.5f, 0.5f}, 20.0f);
  seconds(1.0f);  // the crate settles and may fall asleep
  platform.add<Shuttle>(1.0f);
  seconds(3.0f);
  EXPECT_NEAR(platform.transform().position().x, 3.0f, 0.03f);
  EXPECT_NEAR(crate.transform().position().x, 3.0f, 0.1f);
  EXPECT_NEAR(crate.transform().position().y, 1.35f, 0.02f);
  EXPECT_NEAR(crate.component<physics::RigidBody>()->velocity().x, 1.0f, 0.05f);
}

TEST_F(RigidBodyTest, KinematicBodyFollowsItsPlacementWhenMovedByCode) {
  engine::SceneObject& lift = box("lift", {0, 0, 0}, {1, 1, 1}, 1.0f);
  auto& body = *lift.component<physics::RigidBody>();
  body.setKinematic(true);
  seconds(1.0f);
  EXPECT_EQ(lift.transform().position(), glm::vec3(0, 0, 0));  // no gravity on a kinematic body
  lift.transform().setPosition({2, 0, 0});
  world.step(0.02f);
  EXPECT_EQ(body.position(), glm::vec3(2, 0, 0));
  EXPECT_NEAR(body.velocity().x, 100.0f, 0.01f);  // 2 m in one 0.02 s step
}

TEST_F(RigidBodyTest, PlacingADynamicBodyByCodeTeleportsIt) {
  ground();
  engine::SceneObject& crate = box("crate", {0, 0.5f, 0}, {1, 1, 1}, 10.0f);
  seconds(1.0f);
  crate.transform().setPosition({5, 3, 1});
  world.step(0.02f);
  glm::vec3 p = crate.transform().position();
  EXPECT_NEAR(p.x, 5.0f, 1e-4f);
  EXPECT_NEAR(p.z, 1.0f, 1e-4f);
  EXPECT_NEAR(p.y, 3.0f, 0.01f);  // one step of falling
  seconds(2.0f);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
}

// What game code does to a crate asleep on the ground, and where the crate is a second later: the
// physics looks at a resting body only when something marks it, so each way of touching it must.
struct SleeperCase {
  const char* name;
  void (*act)(engine::SceneObject& crate, engine::SceneObject& holder);
  glm::vec3 expected;
  float tolerance;
  bool underHolder = false;  // the crate is the holder's child from the start (else a root)
};

physics::RigidBody& bodyOf(engine::SceneObject& crate) {
  return *crate.component<physics::RigidBody>();
}

const SleeperCase sleeperCases[] = {
    {"nothing", [](engine::SceneObject&, engine::SceneObject&) {}, {0, 0.5f, 0}, 1e-4f},
    {"placed",
     [](engine::SceneObject& c, engine::SceneObject&) {
       c.transform().setPosition({5, 0.5f, 1});
     },
     {5, 0.5f, 1},
     0.01f},
    {"carried_by_its_parent",
     [](engine::SceneObject&, engine::SceneObject& holder) {
       holder.transform().setPosition({-3, 0, 2});
     },
     {-3, 0.5f, 2},
     0.01f,
     true},
    {"given_a_parent_that_moves",
     [](engine::SceneObject& c, engine::SceneObject& holder) {
       c.transform().setParent(&holder.transform());
       holder.transform().setPosition({-3, 0, 2});
     },
     {-3, 0.5f, 2},
     0.01f},
    // 10 kg, 20 000 N for one 0.02 s step: 40 m/s, less 6.3 m/s a second of friction.
    {"pushed",
     [](engine::SceneObject& c, engine::SceneObject&) {
       bodyOf(c).addForce({20000, 0, 0});
     },
     {36.8f, 0.5f, 0},
     0.3f},
    // Friction stops it after about 0.7 m.
    {"given_a_speed",
     [](engine::SceneObject& c, engine::SceneObject&) {
       bodyOf(c).setVelocity({0, 0, 3});
     },
     {0, 0.5f, 0.69f},
     0.05f},
    {"spun",
     [](engine::SceneObject& c, engine::SceneObject&) {
       bodyOf(c).setAngularVelocity({0, 360, 0});
     },
     {0, 0.5f, 0},
     1e-3f},
};

class SleepingCrateTest : public RigidBodyTest, public ::testing::WithParamInterface<SleeperCase> {};

TEST_P(SleepingCrateTest, AnswersWhatGameCodeDoesToIt) {
  ground();
  engine::SceneObject& holder = world.createObject("holder");
  engine::SceneObject& crate = box("crate", {0, 0.5f, 0}, {1, 1, 1}, 10.0f);
  if (GetParam().underHolder) crate.transform().setParent(&holder.transform());
  bodyOf(crate).setLockRotation(true);
  seconds(4.0f);
  ASSERT_TRUE(bodyOf(crate).isSleeping());
  GetParam().act(crate, holder);
  seconds(1.0f);
  const glm::vec3 at = crate.transform().position();
  EXPECT_NEAR(at.x, GetParam().expected.x, GetParam().tolerance);
  EXPECT_NEAR(at.y, GetParam().expected.y, GetParam().tolerance);
  EXPECT_NEAR(at.z, GetParam().expected.z, GetParam().tolerance);
  EXPECT_NEAR(glm::angle(crate.transform().rotation()), 0.0f, 1e-4f) << "its rotation is frozen";
}

INSTANTIATE_TEST_SUITE_P(Touches, SleepingCrateTest, ::testing::ValuesIn(sleeperCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidBodyTest, ACrateLandedOnWakesAndIsWrittenWhereItIsPushed) {
  ground();
  engine::SceneObject& crate = box("crate", {0, 0.5f, 0}, {1, 1, 1}, 10.0f);
  auto& body = *crate.component<physics::RigidBody>();
  seconds(4.0f);
  ASSERT_TRUE(body.isSleeping());
  // A heavy box falls on the crate's edge: Bullet wakes the crate, which tips and slides.
  box("falling", {0.6f, 3.0f, 0}, {1, 1, 1}, 500.0f);
  bool woke = false;
  for (int i = 0; i < 100 && !woke; ++i) {
    steps(1);
    woke = !body.isSleeping();
  }
  EXPECT_TRUE(woke);
  seconds(1.0f);
  EXPECT_NE(crate.transform().position(), glm::vec3(0, 0.5f, 0)) << "its placement follows the body again";
  EXPECT_EQ(crate.transform().position(), body.position());
}

struct BalanceCase {
  const char* name;
  glm::vec3 centerOfMass;
  bool staysOnLedge;
};

class CenterOfMassTest : public RigidBodyTest, public ::testing::WithParamInterface<BalanceCase> {};

// A plank sticks out 1.3 m past a ledge's edge and rests on it for 0.7 m: it tips off unless its
// centre of mass lies over the ledge.
TEST_P(CenterOfMassTest, DecidesWhetherAnOverhangingPlankTips) {
  engine::SceneObject& ledge = world.createObject("ledge");
  ledge.transform().setPosition({-2, -0.5f, 0});
  ledge.add<physics::BoxCollider>().setSize({4, 1, 4});
  engine::SceneObject& plank = box("plank", {0.3f, 0.05f, 0}, {2, 0.1f, 0.5f}, 20.0f);
  plank.component<physics::RigidBody>()->setCenterOfMass(GetParam().centerOfMass);
  seconds(2.0f);
  if (GetParam().staysOnLedge) {
    EXPECT_NEAR(plank.transform().position().y, 0.05f, 0.01f);
    EXPECT_NEAR(plank.transform().position().x, 0.3f, 0.01f);
  } else {
    EXPECT_LT(plank.transform().position().y, -1.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Balance, CenterOfMassTest,
                         ::testing::Values(BalanceCase{"middle", {0, 0, 0}, false},
                                           BalanceCase{"overLedge", {-0.6f, 0, 0}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidBodyTest, CentreOfMassSetOnALiveBodyLeavesTheObjectInPlace) {
  ground();
  engine::SceneObject& crate = box("crate", {0, 0.5f, 0}, {1, 1, 1}, 10.0f);
  seconds(0.5f);
  const glm::vec3 before = crate.transform().position();
  crate.component<physics::RigidBody>()->setCenterOfMass({0, -0.3f, 0});
  world.step(0.02f);
  EXPECT_NEAR(glm::distance(crate.transform().position(), before), 0.0f, 1e-3f);
}

TEST_F(RigidBodyTest, FrozenRotationIsNeverTurnedByPhysics) {
  ground();
  engine::SceneObject& crate = box("crate", {0, 2, 0}, {1, 1, 1}, 10.0f);
  auto& body = *crate.component<physics::RigidBody>();
  body.setLockRotation(true);
  body.setAngularVelocity({0, 90, 45});
  // Off-centre pushes would spin a free body.
  for (int i = 0; i < 50; ++i) {
    body.addForceAtPosition({200, 0, 0}, crate.transform().position() + glm::vec3(0, 0.5f, 0.5f));
    world.step(0.02f);
  }
  EXPECT_EQ(crate.transform().rotation(), glm::quat(1, 0, 0, 0));
  EXPECT_GT(crate.transform().position().x, 0.5f);
}

TEST_F(RigidBodyTest, InterpolatedBodyIsDrawnBetweenTheLastTwoSteps) {
  engine::SceneObject& moving = box("moving", {0, 10, 0}, {1, 1, 1}, 1.0f);
  auto& body = *moving.component<physics::RigidBody>();
  body.setInterpolate(true);
  body.setVelocity({5, 0, 0});
  steps(1);
  const float first = body.position().x;
  steps(1);
  const float second = body.position().x;
  ASSERT_GT(second, first);
  // Right after a step the drawn placement is the step before's; half a step later, half way on.
  EXPECT_NEAR(moving.transform().position().x, first, 1e-6f);
  world.step(0.01f);
  EXPECT_NEAR(moving.transform().position().x, 0.5f * (first + second), 1e-5f);
  EXPECT_EQ(body.position().x, second);
}

// Frames of one step and of two: either way a drifting body that falls asleep (Bullet stops bodies
// slower than 0.8 m/s after 2 s) is drawn where it stopped, and drawn moving again once woken.
TEST_F(RigidBodyTest, InterpolatedBodyFallingAsleepIsDrawnWhereItStopped) {
  for (float frame : {0.02f, 0.04f}) {
    SCOPED_TRACE(frame);
    engine::World w;
    w.install(std::make_unique<physics::PhysicsWorld>()).setGravity({0, 0, 0});
    engine::SceneObject& crate = w.createObject("crate");
    auto& body = crate.add<physics::RigidBody>();
    body.setInterpolate(true);
    body.setVelocity({0.5f, 0, 0});
    crate.add<physics::BoxCollider>().setSize({1, 1, 1});
    for (int i = 0; i < 400 && !body.isSleeping(); ++i) w.step(frame);
    ASSERT_TRUE(body.isSleeping());
    const glm::vec3 stopped = body.position();
    EXPECT_GT(stopped.x, 0.9f);
    EXPECT_EQ(crate.transform().position(), stopped);
    w.step(frame);
    EXPECT_EQ(crate.transform().position(), stopped);
    body.setVelocity({0.5f, 0, 0});
    w.step(frame);
    w.step(frame);
    EXPECT_GT(crate.transform().position().x, stopped.x) << "drawn moving again";
  }
}

TEST_F(RigidBodyTest, InterpolatedKinematicBodyStaysWhereThePhysicsHasIt) {
  engine::SceneObject& lift = box("lift", {0, 0, 0}, {1, 1, 1}, 1.0f);
  auto& body = *lift.component<physics::RigidBody>();
  body.setKinematic(true);
  body.setInterpolate(true);
  lift.add<Shuttle>(1.0f);
  steps(50);
  world.step(0.01f);  // drawn half a step behind
  lift.component<Shuttle>()->setEnabled(false);
  steps(5);
  // With no more moves it rests at its last physics placement, not at the lagging drawn one.
  EXPECT_NEAR(body.position().x, 50 * 0.02f, 1e-4f);
  EXPECT_NEAR(lift.transform().position().x, 50 * 0.02f, 1e-4f);
}

TEST_F(RigidBodyTest, CollidersKnowTheirBodyBeforeTheFirstStep) {
  engine::SceneObject& cart = box("cart", {0, 1, 0}, {1, 1, 1}, 1.0f);
  engine::SceneObject& part = world.createObject("part", &cart.transform());
  auto& partBox = part.add<physics::BoxCollider>();
  EXPECT_EQ(partBox.body(), cart.component<physics::RigidBody>());
  EXPECT_FALSE(partBox.isInPhysics());
  steps(1);
  EXPECT_EQ(partBox.body(), cart.component<physics::RigidBody>());
  EXPECT_TRUE(partBox.isInPhysics());
}

TEST_F(RigidBodyTest, DeactivatedBodyLeavesTheSimulationAndComesBackWhereItWas) {
  ground();
  engine::SceneObject& bottom = box("bottom", {0, 0.5f, 0}, {1, 1, 1}, 10.0f);
  engine::SceneObject& top = box("top", {0, 1.5f, 0}, {1, 1, 1}, 10.0f);
  seconds(1.0f);
  EXPECT_NEAR(top.transform().position().y, 1.5f, 0.02f);
  bottom.setActive(false);
  seconds(1.0f);
  EXPECT_NEAR(top.transform().position().y, 0.5f, 0.02f);
  // Back where it was, it holds up a box dropped on it again.
  bottom.setActive(true);
  top.transform().setPosition({0, 2.5f, 0});
  seconds(2.0f);
  EXPECT_NEAR(bottom.transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(top.transform().position().y, 1.5f, 0.02f);
}

TEST_F(RigidBodyTest, ColliderOnAChildObjectIsPartOfTheBody) {
  ground();
  engine::SceneObject& cart = world.createObject("cart");
  cart.transform().setPosition({0, 2, 0});
  cart.add<physics::RigidBody>().setMass(10.0f);
  engine::SceneObject& leg = world.createObject("leg", &cart.transform());
  leg.transform().setLocalPosition({0, -0.5f, 0});
  leg.add<physics::BoxCollider>().setSize({1, 1, 1});
  seconds(2.0f);
  // The cart's origin rests a metre above the ground: its only box hangs half a metre below it.
  EXPECT_NEAR(cart.transform().position().y, 1.0f, 0.02f);
  EXPECT_EQ(leg.component<physics::BoxCollider>()->body(), cart.component<physics::RigidBody>());
}

}  // namespace
}  // namespace physics_test
