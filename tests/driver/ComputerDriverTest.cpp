// "Watch the computer drive" as the window runs it: the player stands a moment, hands the truck to
// the driver, which drives a lap of the second free roam (pressing its Start lap button) and is
// given the truck back; the run, recorded as the window records it, replays frame for frame.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/driver/ComputerDriver.h"
#include "app/replay/Recorder.h"
#include "app/replay/ReplayRun.h"
#include "app/replay/TemporaryFolder.h"
#include "app/types/GameTypes.h"
#include "driving/CheckpointManager.h"
#include "driving/RouteLaps.h"
#include "platform/console/Console.h"
#include "platform/engine/BuildList.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"

namespace {

constexpr float frameSeconds = 1.0f / 60.0f;  // the window's frames: not every one has a physics step

TEST(ComputerDriver, DrivesALapAndTheRecordedRunReplaysFrameForFrame) {
  replay::TemporaryFolder folder("computer-driver-test");
  ASSERT_FALSE(folder.path().empty());
  const std::filesystem::path file = folder.path() / "lap.replay";
  const std::filesystem::path scenes = TRUCK_SCENES_DIR;
  {
    engine::ComponentRegistry registry;
    registerGameTypes(registry);
    engine::WorldOptions worldOptions;
    worldOptions.seed = 5;
    engine::World world(worldOptions);
    installGameBackends(world, registry);
    console::Console console(world, registry, [](std::string_view) {});
    addGameCommands(console, world);
    std::string error;
    ASSERT_TRUE(engine::loadBuildList(world, registry, scenes / "build.json", error)) << error;
    std::unique_ptr<replay::Recorder> recorder =
        replay::Recorder::start(world, &console, scenes, 5, file, error);
    ASSERT_TRUE(recorder) << error;
    recorder->line("load \"serbest1\"");
    ASSERT_TRUE(world.loadSceneNow("serbest1"));
    driver::ComputerDriver computer;
    auto frame = [&] {
      computer.frame(world, recorder.get());
      recorder->frame(frameSeconds);
      world.step(frameSeconds);
    };
    for (int i = 0; i < 30; ++i) frame();
    computer.toggle(world, recorder.get());
    const CheckpointManager* lap = world.findFirst<CheckpointManager>();
    ASSERT_TRUE(lap);
    const int firstLap = RouteLaps::of(*lap).perLap;
    ASSERT_GT(firstLap, 0);
    while (world.time().time < 150.0 && lap->currentCheckpoint < firstLap) frame();
    EXPECT_EQ(lap->currentCheckpoint, firstLap) << "the first lap ends at its last gate";
    computer.toggle(world, recorder.get());
    EXPECT_FALSE(computer.driving());
    for (int i = 0; i < 60; ++i) frame();
  }
  replay::ReplayRunOptions options;
  options.recording = file;
  options.scenesDir = scenes;
  const replay::ReplayRunResult result = replay::playRecording(options, [](std::string_view) {});
  ASSERT_TRUE(result.ran);
  EXPECT_LT(result.replay.differs, 0) << "the first frame that went another way";
}

}  // namespace
