// What a route tells its driver: its laps as its list of gates lays them out, the next gate and the
// lap on their labels as it is driven, and each gate passed for a moment.

#include <string>
#include <vector>

#include "driving/CheckpointManager.h"
#include "driving/DrivingFixture.h"
#include "driving/RouteLaps.h"
#include "driving/RouteProgress.h"
#include "platform/kit/CheckpointGate.h"
#include "platform/ui/Text.h"

namespace driving_test {
namespace {

class RouteProgressTest : public DrivingTest {
 protected:
  engine::SceneObject& route = dormant("Route");
  CheckpointManager& manager = route.add<CheckpointManager>();
  std::vector<engine::SceneObject*> gates;
  engine::SceneObject& bay = world.createObject("Bay");  // a route's end: no gate of its own

  void SetUp() override {
    for (int i = 0; i < 4; ++i) {
      engine::SceneObject& gate = world.createObject("Gate " + std::to_string(i + 1), &route.transform());
      gate.add<kit::CheckpointGate>();
      gates.push_back(&gate);
    }
    manager.currentCheckpoint = -1;
  }
  // The route's entries by gate number (0: the bay).
  void lay(const std::vector<int>& order) {
    manager.checkpoints.clear();
    for (int n : order)
      manager.checkpoints.emplace_back(n == 0 ? &bay : gates[static_cast<std::size_t>(n - 1)]);
  }
  static std::string text(const ui::Text& label) {
    return label.object().effectiveActive() ? label.text : "(hidden)";
  }
};

TEST_F(RouteProgressTest, LapsAreTheGatesUpToTheFirstThatComesRoundAgain) {
  struct Case {
    std::vector<int> order;
    int gates, perLap, laps;
  };
  const Case cases[] = {
      {{1, 2, 3, 4}, 4, 4, 1},
      {{1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4}, 12, 4, 3},
      {{1, 2, 3, 4, 0}, 4, 4, 1},  // the trailer's bay at the end is no gate
      {{1, 2, 1, 2, 1}, 5, 2, 3},  // an unfinished last lap still counts
      {{0}, 0, 0, 0},
      {{}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.order));
    lay(c.order);
    const RouteLaps laps = RouteLaps::of(manager);
    EXPECT_EQ(laps.gates, c.gates);
    EXPECT_EQ(laps.perLap, c.perLap);
    EXPECT_EQ(laps.laps(), c.laps);
  }
}

TEST_F(RouteProgressTest, TellsTheNextGateTheLapAndEachGatePassed) {
  lay({1, 2, 1, 2});
  auto& gateLine = world.createObject("Gate Line").add<ui::Text>();
  auto& lapLine = world.createObject("Lap Line").add<ui::Text>();
  auto& passedLine = world.createObject("Passed Line").add<ui::Text>();
  auto& progress = world.createObject("Progress").add<RouteProgress>();
  progress.route = manager;
  progress.gateLabel = gateLine;
  progress.lapLabel = lapLine;
  progress.passedLabel = passedLine;
  route.setActive(true);
  frames(1);
  // Before the start: where the lap begins.
  EXPECT_EQ(text(gateLine), "Gate 1 / 2");
  EXPECT_EQ(text(lapLine), "Lap 1 / 2");
  EXPECT_EQ(text(passedLine), "(hidden)");

  struct Step {
    const char* gate;
    const char* lap;
    const char* passed;
  };
  const Step steps[] = {
      {"Gate 1 / 2", "Lap 1 / 2", "(hidden)"},  // the start passes no gate
      {"Gate 2 / 2", "Lap 1 / 2", "Gate 1 passed"}, {"Gate 1 / 2", "Lap 2 / 2", "Lap 1 done"},
      {"Gate 2 / 2", "Lap 2 / 2", "Gate 1 passed"}, {"All gates passed", "Lap 2 / 2", "Lap 2 done"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(manager.currentCheckpoint + 1);
    manager.NextCheckpoint();
    frames(1);
    EXPECT_EQ(text(gateLine), step.gate);
    EXPECT_EQ(text(lapLine), step.lap);
    EXPECT_EQ(text(passedLine), step.passed);
  }
  // The passed line goes after its moment, on the game clock.
  frames(static_cast<int>(progress.passedSeconds * 60.0f) + 2);
  EXPECT_EQ(text(passedLine), "(hidden)");
}

TEST_F(RouteProgressTest, ARouteOfOneLapHidesTheLapLineAndEndsWithItsOwnLine) {
  lay({1, 2, 3, 4, 0});
  auto& gateLine = world.createObject("Gate Line").add<ui::Text>();
  auto& lapLine = world.createObject("Lap Line").add<ui::Text>();
  auto& progress = world.createObject("Progress").add<RouteProgress>();
  progress.route = manager;
  progress.gateLabel = gateLine;
  progress.lapLabel = lapLine;
  progress.doneLine = "All gates passed: into the bay";
  route.setActive(true);
  frames(1);
  for (int advance = 0; advance < 5; ++advance) manager.NextCheckpoint();
  frames(1);
  EXPECT_EQ(text(lapLine), "(hidden)");
  EXPECT_EQ(text(gateLine), "All gates passed: into the bay");
  EXPECT_TRUE(bay.ownActive()) << "the bay shows past the last gate";
}

}  // namespace
}  // namespace driving_test
