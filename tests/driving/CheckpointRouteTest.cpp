// The checkpoint route: the manager's advances, the kit's gates and trailer coupling that drive it,
// and the guide light pointed at the gate shown.

#include <climits>
#include <vector>

#include "driving/CheckpointManager.h"
#include "driving/DrivingFixture.h"
#include "driving/RouteEnd.h"
#include "driving/Trailer.h"
#include "platform/kit/CheckpointGate.h"
#include "platform/kit/GuideLight.h"
#include "platform/kit/ParTime.h"
#include "platform/kit/TrailerCoupling.h"
#include "platform/kit/TruckTemplate.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PointJoint.h"
#include "platform/physics/RigidBody.h"

namespace driving_test {
namespace {

class RouteTest : public DrivingTest {
 protected:
  physics::PhysicsWorld& physics = physicsWorld;
  engine::SceneObject& route = dormant("Route");
  CheckpointManager& manager = route.add<CheckpointManager>();
  std::vector<engine::SceneObject*> gates;

  // Gates 10 m apart along +z, each a trigger volume with the kit's gate on it.
  void addGates(int count) {
    for (int i = 0; i < count; ++i) {
      engine::SceneObject& gate = world.createObject("Gate " + std::to_string(i), &route.transform());
      gate.transform().setPosition({0, 1, 10.0f * static_cast<float>(i + 1)});
      auto& volume = gate.add<physics::BoxCollider>();
      volume.setSize({4, 2, 1});
      volume.setTrigger(true);
      gate.add<kit::CheckpointGate>();
      manager.checkpoints.push_back(gate);
      gates.push_back(&gate);
    }
  }
  std::vector<bool> shown() const {
    std::vector<bool> result;
    for (const auto* gate : gates) result.push_back(gate->ownActive());
    return result;
  }
  // A kinematic box standing in for a truck, tagged as asked.
  engine::SceneObject& mover(const char* tag, const glm::vec3& at) {
    engine::SceneObject& box = world.createObject(tag);
    box.setTag(tag);
    box.transform().setPosition(at);
    box.add<physics::RigidBody>().setKinematic(true);
    box.add<physics::BoxCollider>().setSize({2, 1, 2});
    return box;
  }
};

TEST_F(RouteTest, StartHidesEveryGate) {
  addGates(3);
  route.setActive(true);
  // Start runs in this frame. It hides the gates but does not advance, so showing the first one
  // takes a separate call.
  frames(1);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(RouteTest, AdvancesByTheStartValue) {
  struct Case {
    int start;
    std::vector<std::vector<bool>> afterEachAdvance;
  };
  // The count goes up first and then picks the gate: from 0 the first call gives 1 and shows gate
  // 1. From -3 the calls give -2, -1 and 0, so gate 0 appears on the third.
  const Case cases[] = {
      {-1, {{true, false, false}, {false, true, false}, {false, false, true}, {false, false, false}}},
      {0, {{false, true, false}, {false, false, true}, {false, false, false}}},  // the first never shows
      {2, {{false, false, false}, {false, false, false}}},                       // past the last
      {-3, {{false, false, false}, {false, false, false}, {true, false, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    // Old gates are destroyed and both lists emptied, so no case inherits flags or dead entries
    // from the one before.
    for (auto* gate : gates) world.destroyNow(*gate);
    gates.clear();
    manager.checkpoints.clear();
    addGates(3);
    manager.currentCheckpoint = c.start;
    for (std::size_t i = 0; i < c.afterEachAdvance.size(); ++i) {
      // The route was never activated, so the new gates are all still shown here. The first
      // advance therefore has to hide the others itself, not just the previous gate.
      manager.NextCheckpoint();
      EXPECT_EQ(shown(), c.afterEachAdvance[i]) << "advance " << i + 1;
      EXPECT_EQ(manager.currentCheckpoint, c.start + static_cast<int>(i) + 1) << "keeps counting";
    }
  }
}

// A lap level ends past the route's last gate, on its result panel, and its clock tells the lap's
// time from the advance that showed the first gate.
TEST_F(RouteTest, TheLapsEndShowsTheResultAndItsClockStartsWithTheLap) {
  addGates(3);
  manager.currentCheckpoint = -1;
  route.setActive(true);
  engine::SceneObject& panel = dormant("Result");
  auto& clock = world.createObject("Goal").add<kit::ParTime>();
  auto& end = world.createObject("Lap End").add<RouteEnd>();
  end.route = manager;
  end.panel = panel;
  end.clock = clock;
  frames(60);  // a second before the lap starts
  manager.NextCheckpoint();
  frames(1);
  for (int gate = 0; gate < 3; ++gate) {
    EXPECT_FALSE(panel.ownActive()) << "gate " << gate;
    frames(120);
    manager.NextCheckpoint();
  }
  frames(1);
  EXPECT_TRUE(panel.ownActive());
  EXPECT_NEAR(clock.elapsed(), 6.0f, 0.05f);
  // Once: the player closing the panel does not bring it back.
  panel.setActive(false);
  manager.NextCheckpoint();
  frames(1);
  EXPECT_FALSE(panel.ownActive());
}

TEST_F(RouteTest, TheCountStopsAtTheLargestIntegerInsteadOfWrapping) {
  addGates(2);
  // One more increment would overflow a signed int, which is undefined behaviour in C++.
  manager.currentCheckpoint = INT_MAX;
  manager.NextCheckpoint();
  EXPECT_EQ(manager.currentCheckpoint, INT_MAX);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false}));
}

TEST_F(RouteTest, TheGuideLightFlashesTowardTheGateShown) {
  addGates(2);
  engine::SceneObject& truck = world.createObject("Truck");
  auto& light = truck.add<kit::GuideLight>();
  manager.currentCheckpoint = -1;
  route.setActive(true);
  frames(1);
  ASSERT_EQ(manager.guideLight(), &light) << "found in the level at start";
  manager.NextCheckpoint();
  EXPECT_EQ(light.target.get(), &gates[0]->transform());
  manager.NextCheckpoint();
  EXPECT_EQ(light.target.get(), &gates[1]->transform());
  manager.NextCheckpoint();  // past the last: the light keeps its last target
  EXPECT_EQ(light.target.get(), &gates[1]->transform());
}

TEST_F(RouteTest, APlayerDrivingThroughAGateAdvancesTheRouteAndHidesTheGate) {
  addGates(3);
  manager.currentCheckpoint = -1;
  route.setActive(true);
  frames(1);
  manager.NextCheckpoint();
  engine::SceneObject& truck = mover("Player", {0, 1, 0});
  engine::SceneObject& other = mover("", {3, 1, 0});
  frames(3, 0.02f);
  // Something with no tag passes the first gate: nothing happens.
  other.transform().setPosition({0, 1, 10});
  frames(3, 0.02f);
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
  other.transform().setPosition({30, 1, 0});
  // The truck passes gate 1 (hidden: ignored), then gate 0.
  truck.transform().setPosition({0, 1, 20});
  frames(3, 0.02f);
  EXPECT_EQ(manager.currentCheckpoint, 0);
  truck.transform().setPosition({0, 1, 10});
  frames(3, 0.02f);
  EXPECT_EQ(manager.currentCheckpoint, 1) << "one advance, though the truck touched it for several steps";
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
  truck.transform().setPosition({0, 1, 20});
  frames(3, 0.02f);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
}

TEST_F(RouteTest, CouplingTheTrailerJoinsItAndBeginsTheRoute) {
  addGates(2);
  manager.currentCheckpoint = -1;
  engine::SceneObject& trailerTemplate = kit::buildTrailerTemplate(world);
  engine::SceneObject& trailer = world.copyOf(trailerTemplate, {0, 20, -20}, glm::quat(1, 0, 0, 0));
  trailer.component<physics::RigidBody>()->setKinematic(true);  // held still for the test
  auto& towed = trailer.add<Trailer>();
  engine::SceneObject& hitch = world.createObject("Coupling", &route.transform());
  hitch.transform().setPosition({0, 1, -5});
  auto& volume = hitch.add<physics::BoxCollider>();
  volume.setSize({2, 2, 2});
  volume.setTrigger(true);
  auto& coupling = hitch.add<kit::TrailerCoupling>();
  coupling.trailer = trailer;
  route.setActive(true);
  engine::SceneObject& stranger = mover("", {0, 1, -5});
  frames(3, 0.02f);
  EXPECT_FALSE(coupling.coupled());
  world.destroyNow(stranger);

  engine::SceneObject& truck = mover("Player", {0, 1, -5});
  frames(3, 0.02f);
  ASSERT_TRUE(coupling.coupled());
  auto joints = trailer.components<physics::PointJoint>();
  ASSERT_EQ(joints.size(), 1u);
  EXPECT_EQ(joints[0]->otherBody(), truck.component<physics::RigidBody>());
  EXPECT_EQ(joints[0]->anchor(), glm::vec3(0.0f, 0.4f, 3.6f));
  EXPECT_FALSE(joints[0]->enableCollision());
  EXPECT_TRUE(towed.isActive);
  EXPECT_EQ(shown(), (std::vector<bool>{true, false})) << "the route begins with the coupling";

  // Driving out and back in couples nothing twice.
  truck.transform().setPosition({10, 1, -5});
  frames(3, 0.02f);
  truck.transform().setPosition({0, 1, -5});
  frames(3, 0.02f);
  EXPECT_EQ(trailer.components<physics::PointJoint>().size(), 1u);
  EXPECT_EQ(manager.currentCheckpoint, 0);
}

}  // namespace
}  // namespace driving_test
