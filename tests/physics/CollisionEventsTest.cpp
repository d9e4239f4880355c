// Collision enters: once when two solid colliders begin to touch, to both objects (and to a body's
// object for its child colliders), with how fast they met; never again while they keep touching;
// afresh after they have parted. Triggers never raise them.

#include <algorithm>

#include "physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using Lines = std::vector<std::string>;

class CollisionEventsTest : public PhysicsTest {
 protected:
  CollisionEventsTest() { physics.setGravity({0, 0, 0}); }

  engine::SceneObject& wall() {
    engine::SceneObject& w = world.createObject("wall");
    w.transform().setPosition({5, 0, 0});
    w.add<physics::BoxCollider>().setSize({1, 4, 4});
    return w;
  }
  // A body whose ball is on a child object, as the truck's parts are.
  engine::SceneObject& puck(engine::SceneObject*& child) {
    engine::SceneObject& root = world.createObject("puck");
    root.add<physics::RigidBody>().setMass(5.0f);
    child = &world.createObject("puck ball", &root.transform());
    child->add<physics::SphereCollider>().setRadius(0.5f);
    return root;
  }
};

TEST_F(CollisionEventsTest, HitRaisesOneEnterOnEverySideAndAgainOnlyAfterParting) {
  physics.setGravity({0, -9.81f, 0});
  Lines onFloor;
  Lines onPuck;
  Lines onBall;
  engine::SceneObject& floor = wall();
  floor.transform().setPosition({0, 0, 0});
  floor.component<physics::BoxCollider>()->setSize({4, 1, 4});
  auto& floorLog = floor.add<CollisionLog>(onFloor);
  engine::SceneObject* ball = nullptr;
  engine::SceneObject& mover = puck(ball);
  auto& puckLog = mover.add<CollisionLog>(onPuck);
  ball->add<CollisionLog>(onBall);
  // 1.25 m above the floor's top: it lands at sqrt(2 g h) = 4.95 m/s.
  mover.transform().setPosition({0, 2.25f, 0});

  seconds(2.0f);  // falls for half a second, then rests on the floor
  EXPECT_EQ(onFloor, (Lines{"collide puck ball"}));
  EXPECT_EQ(onPuck, (Lines{"collide wall"}));
  EXPECT_EQ(onBall, (Lines{"collide wall"}));
  ASSERT_EQ(floorLog.speeds.size(), 1u);
  EXPECT_NEAR(floorLog.speeds[0], 4.95f, 0.25f);
  EXPECT_EQ(puckLog.speeds, floorLog.speeds);
  EXPECT_EQ(physics.impactSpeed(), 0.0f);

  // Tossed up 3 m/s: it parts from the floor and lands again, more gently.
  mover.component<physics::RigidBody>()->setVelocity({0, 3, 0});
  seconds(2.0f);
  EXPECT_EQ(onFloor, (Lines{"collide puck ball", "collide puck ball"}));
  ASSERT_EQ(floorLog.speeds.size(), 2u);
  EXPECT_NEAR(floorLog.speeds[1], 3.0f, 0.25f);
}

TEST_F(CollisionEventsTest, SlidingAlongAWallMeetsItSlowly) {
  Lines onWall;
  engine::SceneObject& target = wall();
  target.transform().setPosition({0, 0, 0});
  target.component<physics::BoxCollider>()->setSize({1, 1, 40});
  auto& wallLog = target.add<CollisionLog>(onWall);
  engine::SceneObject* ball = nullptr;
  engine::SceneObject& mover = puck(ball);
  mover.transform().setPosition({1.2f, 0, -10});
  // 10 m/s along the wall, drifting onto it at 0.5 m/s.
  mover.component<physics::RigidBody>()->setVelocity({-0.5f, 0, 10});
  seconds(1.5f);
  ASSERT_EQ(wallLog.speeds.size(), 1u);
  EXPECT_LT(wallLog.speeds[0], 1.0f);
}

TEST_F(CollisionEventsTest, TriggersNeverRaiseCollisionEnters) {
  Lines onZone;
  Lines onPuck;
  engine::SceneObject& zone = triggerBox("zone", {5, 0, 0}, {1, 4, 4});
  zone.add<CollisionLog>(onZone);
  zone.add<TriggerLog>(onZone);
  engine::SceneObject* ball = nullptr;
  engine::SceneObject& mover = puck(ball);
  mover.add<CollisionLog>(onPuck);
  mover.component<physics::RigidBody>()->setVelocity({6, 0, 0});
  seconds(2.0f);
  ASSERT_FALSE(onZone.empty());
  EXPECT_EQ(onZone.front(), "begin puck ball");
  EXPECT_EQ(std::count(onZone.begin(), onZone.end(), "collide puck ball"), 0);
  EXPECT_TRUE(onPuck.empty());
}

TEST_F(CollisionEventsTest, ListenerArrivingOnATouchingPairHearsItOnce) {
  physics.setGravity({0, -9.81f, 0});
  ground();
  Lines onCrate;
  engine::SceneObject& crate = box("crate", {0, 0.25f, 0}, {0.5f, 0.5f, 0.5f}, 10.0f);
  seconds(0.5f);
  crate.add<CollisionLog>(onCrate);
  seconds(1.0f);
  EXPECT_EQ(onCrate, (Lines{"collide ground"}));
}

// A handler that destroys what hit it: that contact's remaining deliveries are not made.
class DestroysWhatHitsIt : public engine::Component {
 public:
  int hits = 0;
  void onCollisionBegin(engine::Collider& other) override {
    ++hits;
    world().destroyNow(other.object());
  }
};

TEST_F(CollisionEventsTest, ObjectDestroyedByAHandlerHearsNothingMore) {
  engine::SceneObject& target = wall();
  auto& destroyer = target.add<DestroysWhatHitsIt>();
  Lines onPuck;
  engine::SceneObject* ball = nullptr;
  engine::SceneObject& mover = puck(ball);
  mover.transform().setPosition({0, 0, 0});
  ball->add<CollisionLog>(onPuck);
  const engine::Handle<engine::SceneObject> ballHandle(ball);
  mover.component<physics::RigidBody>()->setVelocity({6, 0, 0});
  seconds(1.5f);
  EXPECT_EQ(destroyer.hits, 1);
  // The ball may have heard of the hit before the wall did (the pair's order decides), never after.
  EXPECT_LE(onPuck.size(), 1u);
  EXPECT_FALSE(ballHandle);
}

}  // namespace
}  // namespace physics_test
