// Trigger contacts: enter once, stay every step, exit once, to both objects; removing a collider or
// deactivating an object ends a contact silently, and coming back starts it afresh.

#include <algorithm>

#include "physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using Lines = std::vector<std::string>;

int count(const Lines& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

class TriggerEventsTest : public PhysicsTest {};

TEST_F(TriggerEventsTest, BodyFallingThroughTriggerBeginsTouchesAndEndsOnBothSides) {
  Lines onTrigger;
  Lines onBall;
  engine::SceneObject& pad = triggerBox("pad", {0, 5, 0}, {4, 1, 4});
  pad.add<TriggerLog>(onTrigger);
  engine::SceneObject& falling = ball("ball", {0, 8, 0}, 0.25f);
  falling.add<TriggerLog>(onBall);

  seconds(2.0f);

  ASSERT_FALSE(onTrigger.empty());
  EXPECT_EQ(onTrigger.front(), "begin ball");
  EXPECT_EQ(onTrigger.back(), "end ball");
  EXPECT_EQ(count(onTrigger, "begin ball"), 1);
  EXPECT_EQ(count(onTrigger, "end ball"), 1);
  // 1.5 m of pad at ~8 m/s is a handful of steps of contact.
  EXPECT_GE(count(onTrigger, "touch ball"), 2);
  EXPECT_EQ(count(onTrigger, "touch ball") + 2, static_cast<int>(onTrigger.size()));
  // The ball hears the same contact, named by the pad.
  Lines expected;
  for (const std::string& line : onTrigger) expected.push_back(line.substr(0, line.find(' ')) + " pad");
  EXPECT_EQ(onBall, expected);
}

TEST_F(TriggerEventsTest, TouchIsSentOncePerPhysicsStepWhileResting) {
  ground();
  Lines log;
  engine::SceneObject& zone = triggerBox("zone", {0, 0.5f, 0}, {2, 1, 2});
  zone.add<TriggerLog>(log);
  box("crate", {0, 0.5f, 0}, {0.5f, 0.5f, 0.5f}, 10.0f);
  steps(1);
  ASSERT_EQ(log, (Lines{"begin crate"}));
  log.clear();
  // Two frames of 0.03 s make three physics steps of 0.02 s.
  world.step(0.03f);
  world.step(0.03f);
  EXPECT_EQ(log, (Lines{"touch crate", "touch crate", "touch crate"}));
}

TEST_F(TriggerEventsTest, TriggerSeesKinematicBodiesButNotFixedGeometry) {
  Lines log;
  engine::SceneObject& zone = triggerBox("zone", {0, 0, 0}, {2, 2, 2});
  zone.add<TriggerLog>(log);
  engine::SceneObject& wall = world.createObject("wall");
  wall.add<physics::BoxCollider>().setSize({1, 1, 1});
  engine::SceneObject& lift = box("lift", {0, 0, 0}, {1, 1, 1}, 1.0f);
  lift.component<physics::RigidBody>()->setKinematic(true);
  steps(2);
  EXPECT_EQ(log, (Lines{"begin lift", "touch lift"}));
}

// A collider switched between solid and trigger while built acts as the other kind from the next
// step on: the crate standing on the pad falls through it, then the pad holds again.
TEST_F(TriggerEventsTest, AColliderSwitchedToTriggerAndBackChangesKindAtTheNextStep) {
  Lines log;
  engine::SceneObject& pad = world.createObject("pad");
  auto& padCollider = pad.add<physics::BoxCollider>();
  padCollider.setSize({4, 0.2f, 4});
  pad.add<TriggerLog>(log);
  engine::SceneObject& crate = box("crate", {0, 0.4f, 0}, {0.5f, 0.5f, 0.5f}, 10.0f);
  seconds(0.5f);
  EXPECT_NEAR(crate.transform().position().y, 0.35f, 0.03f) << "standing on the solid pad";
  EXPECT_TRUE(log.empty());

  padCollider.setTrigger(true);
  steps(1);
  EXPECT_EQ(log, (Lines{"begin crate"}));
  seconds(0.5f);
  EXPECT_LT(crate.transform().position().y, -0.3f) << "fallen through the trigger";
  EXPECT_EQ(log.back(), "end crate");

  padCollider.setTrigger(false);
  crate.transform().setPosition({0, 0.4f, 0});
  crate.component<physics::RigidBody>()->setVelocity({0, 0, 0});
  seconds(0.5f);
  EXPECT_NEAR(crate.transform().position().y, 0.35f, 0.03f) << "solid again";
}

// Events of a collider on a child object reach the body's object too, even when nobody on the two
// colliders' own objects listens.
TEST_F(TriggerEventsTest, TheBodysObjectHearsOfItsChildCollidersAlone) {
  ground();
  triggerBox("zone", {0, 0.5f, 0}, {2, 1, 2});
  engine::SceneObject& cart = world.createObject("cart");
  cart.transform().setPosition({0, 0.3f, 0});
  cart.add<physics::RigidBody>().setMass(10.0f);
  Lines onCart;
  cart.add<TriggerLog>(onCart);
  engine::SceneObject& bed = world.createObject("bed", &cart.transform());
  bed.add<physics::BoxCollider>().setSize({0.5f, 0.5f, 0.5f});
  steps(2);
  EXPECT_EQ(onCart, (Lines{"begin zone", "touch zone"}));
}

enum class Ending { destroyTriggerCollider, destroyOtherCollider, deactivateTrigger, deactivateOther };

struct EndingCase {
  Ending ending;
  const char* name;
};

class ContactEndingTest : public TriggerEventsTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(ContactEndingTest, EndsWithoutExitAndStartsAfreshOnReactivation) {
  ground();
  Lines onZone;
  Lines onCrate;
  engine::SceneObject& zone = triggerBox("zone", {0, 0.5f, 0}, {2, 1, 2});
  zone.add<TriggerLog>(onZone);
  engine::SceneObject& crate = box("crate", {0, 0.25f, 0}, {0.5f, 0.5f, 0.5f}, 10.0f);
  crate.add<TriggerLog>(onCrate);
  steps(3);
  ASSERT_EQ(onZone, (Lines{"begin crate", "touch crate", "touch crate"}));
  onZone.clear();
  onCrate.clear();

  const Ending ending = GetParam().ending;
  engine::SceneObject& changed =
      ending == Ending::destroyTriggerCollider || ending == Ending::deactivateTrigger ? zone : crate;
  if (ending == Ending::destroyTriggerCollider || ending == Ending::destroyOtherCollider) {
    world.destroyNow(*changed.component<physics::BoxCollider>());
  } else {
    changed.setActive(false);
  }
  steps(3);
  EXPECT_TRUE(onZone.empty()) << onZone.front();
  EXPECT_TRUE(onCrate.empty()) << onCrate.front();

  if (ending == Ending::deactivateTrigger || ending == Ending::deactivateOther) {
    changed.setActive(true);
    steps(2);
    EXPECT_EQ(onZone, (Lines{"begin crate", "touch crate"}));
    EXPECT_EQ(onCrate, (Lines{"begin zone", "touch zone"}));
  }
}

INSTANTIATE_TEST_SUITE_P(Endings, ContactEndingTest,
                         ::testing::Values(EndingCase{Ending::destroyTriggerCollider,
                                                      "destroyTriggerCollider"},
                                           EndingCase{Ending::destroyOtherCollider, "destroyOtherCollider"},
                                           EndingCase{Ending::deactivateTrigger, "deactivateTrigger"},
                                           EndingCase{Ending::deactivateOther, "deactivateOther"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A handler that removes the trigger's collider in the middle of the step's events: the rest of that
// contact's events are not sent.
class RemovesOwnCollider : public engine::Component {
 public:
  explicit RemovesOwnCollider(Lines& lines) : lines_(&lines) {}
  void onTriggerBegin(engine::Collider& other) override {
    lines_->push_back("begin " + other.object().name());
    world().destroyNow(*component<physics::BoxCollider>());
  }
  void onTriggerEnd(engine::Collider& other) override { lines_->push_back("end " + other.object().name()); }

 private:
  Lines* lines_;
};

TEST_F(TriggerEventsTest, ColliderRemovedByAHandlerGetsNoFurtherEvents) {
  ground();
  Lines onZone;
  Lines onCrates;
  engine::SceneObject& zone = triggerBox("zone", {0, 0.5f, 0}, {4, 1, 2});
  zone.add<RemovesOwnCollider>(onZone);
  box("a", {-1, 0.25f, 0}, {0.5f, 0.5f, 0.5f}, 10.0f).add<TriggerLog>(onCrates);
  box("b", {1, 0.25f, 0}, {0.5f, 0.5f, 0.5f}, 10.0f).add<TriggerLog>(onCrates);
  steps(3);
  EXPECT_EQ(onZone.size(), 1u);
  EXPECT_TRUE(onCrates.empty());
}

}  // namespace
}  // namespace physics_test
