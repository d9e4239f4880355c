// The AI driver takes a car along its waypoints.

#include <vector>

#include "carphysics/CarFixture.h"
#include "platform/carphysics/AiCarDriver.h"

namespace carphysics_test {
namespace {

class AiCarDriverTest : public CarTest {
 protected:
  void SetUp() override { ground(); }
  engine::SceneObject& car = makeCar({0, 0.4f, 0});
  carphysics::AiCarDriver& driver = car.add<carphysics::AiCarDriver>();

  void addWaypoint(const glm::vec3& at) {
    engine::SceneObject& point = world.createObject("waypoint");
    point.transform().setPosition(at);
    // The order of the calls is the order of the route, and the driver refers to the live
    // transform of each point.
    driver.waypoints.emplace_back(&point.transform());
  }
};

TEST_F(AiCarDriverTest, VisitsEveryWaypointInOrderAndStopsAtTheEnd) {
  for (glm::vec3 at : {glm::vec3(0, 0, 30), glm::vec3(30, 0, 40), glm::vec3(40, 0, 10)}) addWaypoint(at);
  driver.loop = false;
  std::vector<int> visited{driver.currentWaypoint};
  float closest[3] = {1e9f, 1e9f, 1e9f};
  for (int i = 0; i < 1500 && !driver.finished(); ++i) {
    world.step(0.02f);
    if (driver.currentWaypoint != visited.back()) visited.push_back(driver.currentWaypoint);
    for (int w = 0; w < 3; ++w) {
      glm::vec3 d = driver.waypoints[w]->position() - car.transform().position();
      closest[w] = std::min(closest[w], glm::length(glm::vec2(d.x, d.z)));
    }
  }
  ASSERT_TRUE(driver.finished());
  EXPECT_EQ(visited, (std::vector<int>{0, 1, 2}));
  for (float c : closest) EXPECT_LT(c, driver.reachDistance);
  seconds(4.0f);
  EXPECT_LT(glm::length(car.component<physics::RigidBody>()->velocity()), 0.2f);
}

TEST_F(AiCarDriverTest, LoopsBackToTheFirstWaypoint) {
  for (glm::vec3 at : {glm::vec3(0, 0, 25), glm::vec3(20, 0, 25)}) addWaypoint(at);
  std::vector<int> visited{driver.currentWaypoint};
  // The fourth entry proves a full lap and the start of the next; otherwise the run gives up after
  // 50 s. Looping is the default here, as the test doesn't set it.
  for (int i = 0; i < 2500 && visited.size() < 4; ++i) {
    world.step(0.02f);
    if (driver.currentWaypoint != visited.back()) visited.push_back(driver.currentWaypoint);
  }
  EXPECT_EQ(visited, (std::vector<int>{0, 1, 0, 1}));
  EXPECT_FALSE(driver.finished());
}

TEST_F(AiCarDriverTest, WithoutWaypointsTheCarIsHeld) {
  seconds(2.0f);
  EXPECT_NEAR(car.transform().position().z, 0.0f, 0.05f);
  // An empty route counts as held, not as finished.
  EXPECT_FALSE(driver.finished());
}

}  // namespace
}  // namespace carphysics_test
