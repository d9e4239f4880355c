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

TEST_F(TriggerEventsTest, BodyFallingThroughTriggerEntersStaysAndExitsOnBothSides) {
  Lines onTrigger;
  Lines onBall;
  engine::SceneObject& pad = triggerBox("pad", {0, 5, 0}, {4, 1, 4});
  pad.addComponent<TriggerLog>(onTrigger);
  engine::SceneObject& falling = ball("ball", {0, 8, 0}, 0.25f);
  falling.addComponent<TriggerLog>(onBall);

  seconds(2.0f);

  ASSERT_FALSE(onTrigger.empty());
  EXPECT_EQ(onTrigger.front(), "enter ball");
  EXPECT_EQ(onTrigger.back(), "exit ball");
  EXPECT_EQ(count(onTrigger, "enter ball"), 1);
  EXPECT_EQ(count(onTrigger, "exit ball"), 1);
  // 1.5 m of pad at ~8 m/s is a handful of steps of contact.
  EXPECT_GE(count(onTrigger, "stay ball"), 2);
  EXPECT_EQ(count(onTrigger, "stay ball") + 2, static_cast<int>(onTrigger.size()));
  // The ball hears the same contact, named by the pad.
  Lines expected;
  for (const std::string& line : onTrigger) expected.push_back(line.substr(0, line.find(' ')) + " pad");
  EXPECT_EQ(onBall, expected);
}

TEST_F(TriggerEventsTest, StayIsSentOncePerPhysicsStepWhileResting) {
  ground();
  Lines log;
  engine::SceneObject& zone = triggerBox("zone", {0, 0.5f, 0}, {2, 1, 2});
  zone.addComponent<TriggerLog>(log);
  box("crate", {0, 0.5f, 0}, {0.5f, 0.5f, 0.5f}, 10.0f);
  steps(1);
  ASSERT_EQ(log, (Lines{"enter crate"}));
  log.clear();
  // Two frames of 0.03 s make three physics steps of 0.02 s.
  world.step(0.03f);
  world.step(0.03f);
  EXPECT_EQ(log, (Lines{"stay crate", "stay crate", "stay crate"}));
}

TEST_F(TriggerEventsTest, TriggerSeesKinematicBodiesButNotFixedGeometry) {
  Lines log;
  engine::SceneObject& zone = triggerBox("zone", {0, 0, 0}, {2, 2, 2});
  zone.addComponent<TriggerLog>(log);
  engine::SceneObject& wall = world.createObject("wall");
  wall.addComponent<engine::BoxCollider>().setSize({1, 1, 1});
  engine::SceneObject& lift = box("lift", {0, 0, 0}, {1, 1, 1}, 1.0f);
  lift.getComponent<engine::RigidBody>()->setKinematic(true);
  steps(2);
  EXPECT_EQ(log, (Lines{"enter lift", "stay lift"}));
}

// A collider switched between solid and trigger while built acts as the other kind from the next
// step on: the crate standing on the pad falls through it, then the pad holds again.
TEST_F(TriggerEventsTest, AColliderSwitchedToTriggerAndBackChangesKindAtTheNextStep) {
  Lines log;
  engine::SceneObject& pad = world.createObject("pad");
  auto& padCollider = pad.addComponent<engine::BoxCollider>();
  padCollider.setSize({4, 0.2f, 4});
  pad.addComponent<TriggerLog>(log);
  engine::SceneObject& crate = box("crate", {0, 0.4f, 0}, {0.5f, 0.5f, 0.5f}, 10.0f);
  seconds(0.5f);
  EXPECT_NEAR(crate.transform().position().y, 0.35f, 0.03f) << "standing on the solid pad";
  EXPECT_TRUE(log.empty());

  padCollider.setTrigger(true);
  steps(1);
  EXPECT_EQ(log, (Lines{"enter crate"}));
  seconds(0.5f);
  EXPECT_LT(crate.transform().position().y, -0.3f) << "fallen through the trigger";
  EXPECT_EQ(log.back(), "exit crate");

  padCollider.setTrigger(false);
  crate.transform().setPosition({0, 0.4f, 0});
  crate.getComponent<engine::RigidBody>()->setVelocity({0, 0, 0});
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
  cart.addComponent<engine::RigidBody>().setMass(10.0f);
  Lines onCart;
  cart.addComponent<TriggerLog>(onCart);
  engine::SceneObject& bed = world.createObject("bed", &cart.transform());
  bed.addComponent<engine::BoxCollider>().setSize({0.5f, 0.5f, 0.5f});
  steps(2);
  EXPECT_EQ(onCart, (Lines{"enter zone", "stay zone"}));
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
  zone.addComponent<TriggerLog>(onZone);
  engine::SceneObject& crate = box("crate", {0, 0.25f, 0}, {0.5f, 0.5f, 0.5f}, 10.0f);
  crate.addComponent<TriggerLog>(onCrate);
  steps(3);
  ASSERT_EQ(onZone, (Lines{"enter crate", "stay crate", "stay crate"}));
  onZone.clear();
  onCrate.clear();

  const Ending ending = GetParam().ending;
  engine::SceneObject& changed =
      ending == Ending::destroyTriggerCollider || ending == Ending::deactivateTrigger ? zone : crate;
  if (ending == Ending::destroyTriggerCollider || ending == Ending::destroyOtherCollider) {
    world.destroyNow(*changed.getComponent<engine::BoxCollider>());
  } else {
    changed.setActive(false);
  }
  steps(3);
  EXPECT_TRUE(onZone.empty()) << onZone.front();
  EXPECT_TRUE(onCrate.empty()) << onCrate.front();

  if (ending == Ending::deactivateTrigger || ending == Ending::deactivateOther) {
    changed.setActive(true);
    steps(2);
    EXPECT_EQ(onZone, (Lines{"enter crate", "stay crate"}));
    EXPECT_EQ(onCrate, (Lines{"enter zone", "stay zone"}));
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
    lines_->push_back("enter " + other.object().name());
    world().destroyNow(*getComponent<engine::BoxCollider>());
  }
  void onTriggerEnd(engine::Collider& other) override { lines_->push_back("exit " + other.object().name()); }

 private:
  Lines* lines_;
};

TEST_F(TriggerEventsTest, ColliderRemovedByAHandlerGetsNoFurtherEvents) {
  ground();
  Lines onZone;
  Lines onCrates;
  engine::SceneObject& zone = triggerBox("zone", {0, 0.5f, 0}, {4, 1, 2});
  zone.addComponent<RemovesOwnCollider>(onZone);
  box("a", {-1, 0.25f, 0}, {0.5f, 0.5f, 0.5f}, 10.0f).addComponent<TriggerLog>(onCrates);
  box("b", {1, 0.25f, 0}, {0.5f, 0.5f, 0.5f}, 10.0f).addComponent<TriggerLog>(onCrates);
  steps(3);
  EXPECT_EQ(onZone.size(), 1u);
  EXPECT_TRUE(onCrates.empty());
}

}  // namespace
}  // namespace physics_test
