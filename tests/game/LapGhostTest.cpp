// The best lap of a checkpoint route is kept and raced: the first lap of "serbest1" is kept; the next
// attempt drives beside a see-through truck that follows the kept lap, the gates tell the gap to it,
// a faster lap takes its place and a slower one does not; the setting turns the ghost off; a kept
// lap that does not read is no ghost.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/types/GameTypes.h"
#include "driving/LapGhost.h"
#include "driving/LapRecord.h"
#include "platform/console/Console.h"
#include "platform/engine/BuildList.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Text.h"

namespace {

namespace fs = std::filesystem;

class LapGhostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerGameTypes(registry);
    installGameBackends(world, registry);
    console = std::make_unique<console::Console>(
        world, registry, [this](std::string_view line) { output.emplace_back(line); });
    addGameCommands(*console, world);
    std::string error;
    ASSERT_TRUE(engine::loadBuildList(world, registry, fs::path(TRUCK_SCENES_DIR) / "build.json", error))
        << error;
  }

  void run(const std::string& line) { EXPECT_TRUE(console->execute(line)) << line << ": " << output.back(); }

  // A lap of serbest1: Start lap, then the truck put into each gate in turn, `frames` frames apart.
  void lap(int frames) {
    run("load serbest1");
    run("step 5");
    run("press \"Canvas/Start Lap\" click");
    for (const char* gate : {"0 0.6 40", "80 0.6 100", "0 0.6 120", "-80 0.6 0"}) {
      run("step " + std::to_string(frames));
      run(std::string("move Truck ") + gate);
    }
    run("step 3");
  }

  std::optional<LapRecord> kept() {
    return LapRecord::parse(world.prefs().getString(LapGhost::bestKey("serbest1")));
  }
  std::string gap() {
    engine::SceneObject* label = world.find("Canvas/Ghost Gap");
    return label && label->effectiveActive() ? label->component<ui::Text>()->text : std::string();
  }
  LapGhost* ghostOfLevel() { return world.findFirst<LapGhost>(); }

  engine::ComponentRegistry registry;
  engine::World world;
  std::unique_ptr<console::Console> console;
  std::vector<std::string> output;
};

TEST_F(LapGhostTest, TheFirstLapIsKeptAndTheNextRacesIt) {
  lap(60);
  const std::optional<LapRecord> first = kept();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->gates.size(), 4u);
  EXPECT_NEAR(first->seconds, 4 * 60 / 60.0f, 0.05f) << "four stretches of 60 frames of 1/60 s";
  EXPECT_EQ(gap().rfind("Lap ", 0), 0u) << gap();
  EXPECT_NE(gap().find("kept as your ghost"), std::string::npos) << gap();

  // The next attempt: a see-through truck from the lap's start, where the kept lap was.
  run("load serbest1");
  run("step 5");
  EXPECT_EQ(ghostOfLevel()->ghost(), nullptr) << "no ghost before the lap starts";
  run("press \"Canvas/Start Lap\" click");
  run("step 20");
  engine::SceneObject* ghost = ghostOfLevel()->ghost();
  ASSERT_NE(ghost, nullptr);
  const std::vector<render::Renderer*> parts = [&] {
    std::vector<render::Renderer*> found;
    for (engine::Transform* part : ghost->transform().children())
      if (auto* r = part->object().component<render::Renderer>()) found.push_back(r);
    return found;
  }();
  ASSERT_GT(parts.size(), 5u) << "every part the truck draws";
  for (render::Renderer* part : parts) {
    ASSERT_NE(part->material(), nullptr);
    EXPECT_LT(part->material()->color().a, 0.5f) << "see-through";
  }
  EXPECT_EQ(ghost->component<render::Renderer>(), nullptr);
  // Faster by 10 frames at each gate: the gap says how much ahead.
  run("step 29");  // 50 frames since the start
  run("move Truck 0 0.6 40");
  run("step 2");  // the gate's trigger comes with the next physics step, within two frames
  const std::string atFirstGate = gap();
  for (const char* gate : {"80 0.6 100", "0 0.6 120", "-80 0.6 0"}) {
    run("step 49");
    run(std::string("move Truck ") + gate);
  }
  run("step 3");
  const std::optional<LapRecord> second = kept();
  ASSERT_TRUE(second);
  EXPECT_LT(second->seconds, first->seconds) << "the faster lap is kept";
  EXPECT_LT(second->gates[0], first->gates[0]);
  EXPECT_EQ(atFirstGate, fmt::format("Ghost {:+.2f} s", second->gates[0] - first->gates[0]));
  EXPECT_NE(gap().find("a new best"), std::string::npos) << gap();

  lap(80);
  EXPECT_EQ(kept()->seconds, second->seconds) << "a slower lap leaves the best";
  EXPECT_NE(gap().find("best"), std::string::npos) << gap();
}

TEST_F(LapGhostTest, TheSettingTurnsTheGhostOffAndTheBestIsStillKept) {
  lap(60);
  run("prefs set int GhostLap 0");
  run("load serbest1");
  run("step 5");
  run("press \"Canvas/Start Lap\" click");
  run("step 20");
  EXPECT_EQ(ghostOfLevel()->ghost(), nullptr);
  EXPECT_EQ(world.find("Lap Ghost"), nullptr);
  lap(40);
  EXPECT_NEAR(kept()->seconds, 4 * 40 / 60.0f, 0.05f);
}

// serbest1 runs three laps of its four gates: each lap is timed on its own, and the lap after a
// kept one races it on the same attempt.
TEST_F(LapGhostTest, EachLapOfTheRouteIsALapAndTheNextRacesTheBestSoFar) {
  lap(60);  // the first of three
  const std::optional<LapRecord> first = kept();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->gates.size(), 4u) << "a lap is four gates, not the whole route";
  run("step 20");
  engine::SceneObject* ghost = ghostOfLevel()->ghost();
  ASSERT_NE(ghost, nullptr) << "lap 2 races lap 1";
  EXPECT_TRUE(ghost->effectiveActive());
  for (const char* gate : {"0 0.6 40", "80 0.6 100", "0 0.6 120", "-80 0.6 0"}) {
    run("step 25");
    run(std::string("move Truck ") + gate);
  }
  run("step 3");
  const std::optional<LapRecord> second = kept();
  ASSERT_TRUE(second);
  EXPECT_LT(second->seconds, first->seconds) << "the faster second lap is kept";
  EXPECT_NEAR(second->seconds, (20 + 3 + 4 * 25 + 4) / 60.0f, 0.1f) << "timed from its own start";
  EXPECT_NE(gap().find("a new best"), std::string::npos) << gap();
}

TEST(LapRecord, ReadsBackAsWrittenAndRefusesAnythingElse) {
  LapRecord lap;
  lap.seconds = 12.5f;
  lap.step = 0.1f;
  lap.gates = {3.25f, 7.5f};
  lap.placements = {{{0, 0.5f, 0}, {1, 0, 0, 0}}, {{1, 0.5f, 2}, glm::angleAxis(0.5f, glm::vec3(0, 1, 0))}};
  const std::optional<LapRecord> read = LapRecord::parse(lap.text());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->seconds, lap.seconds);
  EXPECT_EQ(read->gates, lap.gates);
  ASSERT_EQ(read->placements.size(), 2u);
  EXPECT_NEAR(read->at(0.05f).position.z, 1.0f, 1e-3f) << "half way between two placements";
  EXPECT_NEAR(read->at(99.0f).position.x, 1.0f, 1e-3f) << "past the end: the last placement";
  for (std::string bad :
       {std::string(), std::string("lap 2 1 0.1 0 1 0 0 0 0 0 0 1"),
        std::string("lap 1 nan 0.1 0 1 0 0 0 0 0 0 1"), std::string("lap 1 1 0.1 0 1 0 0 0"),
        std::string("lap 1 1 0.1 0 1 0 0 0 0 0 0 0"), std::string("lap 1 1 0.1 0 0"), lap.text() + " 1",
        std::string("lap 1 1 -1 0 1 0 0 0 0 0 0 1")}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(LapRecord::parse(bad));
  }
}

}  // namespace
