// The window's watch for crashes (for the pad's rumble): one crash of the truck into a wall is one
// report; the counter met first, and driving about, report none.

#include "app/leveldriver/CrashWatch.h"
#include "kit/TruckFixture.h"
#include "platform/physics/BoxCollider.h"

namespace leveldriver_test {
namespace {

class CrashWatchTest : public kit_test::TruckTest {
 protected:
  CrashWatchTest() {
    ground.setTag("");
    truck.add<kit::CollisionCounter>();
  }
  // Runs `s` seconds; how many crashes the watch reported.
  int watch(float s) {
    int reports = 0;
    const int steps = static_cast<int>(s / world.time().physicsStep + 0.5f);
    for (int i = 0; i < steps; ++i) {
      reports += crashes.crashed(world) ? 1 : 0;
      world.step(world.time().physicsStep);
    }
    return reports;
  }
  app::CrashWatch crashes;
};

TEST_F(CrashWatchTest, OneCrashIsOneReport) {
  engine::SceneObject& wall = world.createObject("wall");
  wall.transform().setPosition({0, 1.5f, 15.0f});
  wall.add<physics::BoxCollider>().setSize({8, 3, 1});
  EXPECT_EQ(watch(0.5f), 0) << "standing";
  body.setVelocity({0, 0, 8.0f});
  EXPECT_EQ(watch(4.0f), 1);
  EXPECT_EQ(truck.component<kit::CollisionCounter>()->counted(), 1);
}

TEST_F(CrashWatchTest, ACounterMetWithCrashesAlreadyCountedReportsNone) {
  engine::SceneObject& wall = world.createObject("wall");
  wall.transform().setPosition({0, 1.5f, 15.0f});
  wall.add<physics::BoxCollider>().setSize({8, 3, 1});
  seconds(0.5f);
  body.setVelocity({0, 0, 8.0f});
  seconds(4.0f);
  ASSERT_EQ(truck.component<kit::CollisionCounter>()->counted(), 1);
  EXPECT_EQ(watch(1.0f), 0) << "a new scene's truck starts the count";
}

}  // namespace
}  // namespace leveldriver_test
