// The truck's crash counter: a crash into a wall counts once in "TotalCollisions"; driving on the
// ground, slow touches and "Road" surfaces never count.

#include "kit/TruckFixture.h"
#include "platform/kit/CollisionCounter.h"
#include "platform/kit/KitKeys.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/PrefStore.h"

namespace kit_test {
namespace {

class CollisionCounterTest : public TruckTest {
 protected:
  CollisionCounterTest() {
    ground.setTag("");  // so only the wheels keep the ground from counting
    counter = &truck.add<kit::CollisionCounter>();
  }
  int stored() { return world.prefs().getInt(kit::KitKeys::totalCollisions); }
  // A wall across the road 12 m ahead of the truck's front.
  engine::SceneObject& wall(const std::string& tag) {
    engine::SceneObject& w = world.createObject("wall");
    w.setTag(tag);
    w.transform().setPosition({0, 1.5f, 15.0f});
    w.add<physics::BoxCollider>().setSize({8, 3, 1});
    return w;
  }
  kit::CollisionCounter* counter = nullptr;
};

TEST_F(CollisionCounterTest, DrivingAndLandingOnTheGroundNeverCount) {
  truck.transform().setPosition({0, 3.0f, 0});  // a hard landing first
  seconds(1.0f);
  drive.drive(1.0f, 0.6f, false);
  seconds(6.0f);
  EXPECT_GT(glm::length(truck.transform().position()), 10.0f);
  EXPECT_EQ(counter->counted(), 0);
  EXPECT_EQ(stored(), 0);
}

struct CrashCase {
  const char* name;
  float speed;      // m/s toward the wall
  const char* tag;  // the wall's tag
  int counted;
};

class CrashTest : public CollisionCounterTest, public ::testing::WithParamInterface<CrashCase> {};

TEST_P(CrashTest, CountsHardHitsOnWhatIsNotRoad) {
  const CrashCase& c = GetParam();
  wall(c.tag);
  seconds(0.5f);
  body.setVelocity({0, 0, c.speed});
  seconds(12.0f / c.speed + 2.0f);
  // Chassis and cab both strike the wall at once: still one crash.
  EXPECT_EQ(counter->counted(), c.counted);
  EXPECT_EQ(stored(), c.counted);
  EXPECT_LT(truck.transform().position().z, 15.0f);
}

INSTANTIATE_TEST_SUITE_P(Crashes, CrashTest,
                         ::testing::Values(CrashCase{"hardIntoAWall", 8.0f, "", 1},
                                           CrashCase{"slowlyIntoAWall", 1.0f, "", 0},
                                           CrashCase{"hardIntoRoad", 8.0f, "Road", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Counts the collision enters its object hears.
class Touches : public engine::Component {
 public:
  int count = 0;
  void onCollisionBegin(engine::Collider&) override { ++count; }
};

TEST_F(CollisionCounterTest, GrazingAWallAtSpeedDoesNotCount) {
  engine::SceneObject& side = wall("");
  side.transform().setPosition({1.6f, 1.5f, 20.0f});  // 15 cm to the truck's right
  side.component<physics::BoxCollider>()->setSize({0.5f, 3, 40});
  auto& touches = side.add<Touches>();
  seconds(0.5f);
  body.setVelocity({1.5f, 0, 10});  // drifting onto the wall
  seconds(2.0f);
  EXPECT_GT(touches.count, 0);
  EXPECT_EQ(counter->counted(), 0);
}

TEST_F(CollisionCounterTest, ASecondCrashCountsAgainAndAddsToTheStore) {
  world.prefs().setInt(kit::KitKeys::totalCollisions, 4);
  wall("");
  seconds(0.5f);
  body.setVelocity({0, 0, 8});
  seconds(3.5f);
  ASSERT_EQ(counter->counted(), 1);
  // Back to the start (the fork may be stuck in the wall) and into it again.
  truck.transform().setPosition({0, 0.55f, 0});
  seconds(0.5f);
  body.setVelocity({0, 0, 8});
  seconds(3.0f);
  EXPECT_EQ(counter->counted(), 2);
  EXPECT_EQ(stored(), 6);
}

}  // namespace
}  // namespace kit_test
