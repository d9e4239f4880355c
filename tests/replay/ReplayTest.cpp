// A run recorded is a run reproduced: scripted runs of the timed cargo level and of a garage visit,
// recorded as the executable records them, play back with the same log, the same store at the end
// and the same placements after every frame; a replay against a changed scene file says so; the
// recording's words read back as they were written.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/leveldriver/LevelDriver.h"
#include "app/replay/PlacementHash.h"
#include "app/replay/Recorder.h"
#include "app/replay/ReplayFormat.h"
#include "app/replay/ReplayRun.h"
#include "app/types/GameTypes.h"
#include "platform/console/CommandLine.h"
#include "platform/console/Console.h"
#include "platform/engine/BuildList.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/prefs/DataDir.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/Persistence.h"
#include "platform/ui/ControlFocus.h"

namespace {

namespace fs = std::filesystem;

// Runs the game's world with a recorder attached, then plays the written file back and compares
// log, store and placements. GameRun builds the world and console, and the Replays fixture owns
// the work folder and does the recording and playing. Some tests change the scene files or the
// recording between the two halves to see the difference reported. In each run the recorder starts
// before the first command and is gone before the file is read.
const fs::path scenesFolder = TRUCK_SCENES_DIR;
const fs::path goldenFolder = fs::path(TRUCK_TESTS_DIR) / "golden";

struct Recorded {
  std::vector<std::pair<std::string, prefs::PrefValue>> store;
  std::vector<std::string> log;
  std::uint64_t frames = 0;
};

// The game's world and console as `truckgame --headless` sets them up (seed 7, the store in `data`).
struct GameRun {
  GameRun(const fs::path& data, const fs::path& scenes) {
    registerGameTypes(registry);
    engine::WorldOptions options;
    options.seed = seed;
    options.prefsFile = data / prefs::prefsFileName;
    world = std::make_unique<engine::World>(options);
    installGameBackends(*world, registry);
    console = std::make_unique<console::Console>(*world, registry, [](std::string_view) {});
    addGameCommands(*console, *world);
    std::string error;
    EXPECT_TRUE(engine::loadBuildList(*world, registry, scenes / "build.json", error)) << error;
  }
  static constexpr std::uint64_t seed = 7;
  engine::ComponentRegistry registry;
  std::unique_ptr<engine::World> world;
  std::unique_ptr<console::Console> console;
};

class Replays : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time apart. The folder is emptied
    // first, in case an earlier process with the same id left one behind.
    work = fs::temp_directory_path() / ("replay-test-" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work / "data");
  }
  void TearDown() override { fs::remove_all(work); }

  // Runs a console script as `truckgame --headless --exec SCRIPT --record FILE` does.
  Recorded record(const fs::path& script, const fs::path& file, const fs::path& scenes = scenesFolder) {
    GameRun run(work / "data", scenes);
    std::string error;
    Recorded recorded;
    {
      // The recorder lives only inside this block, so it has finished with the file before a
      // caller plays it. The frame count has to be taken while it still exists.
      std::unique_ptr<replay::Recorder> recorder =
          replay::Recorder::start(*run.world, run.console.get(), scenes, GameRun::seed, file, error);
      EXPECT_NE(recorder, nullptr) << error;
      std::ifstream in(script);
      run.console->run(in);
      recorded.frames = recorder->framesSeen();
    }
    recorded.store = run.world->prefs().rows();
    recorded.log.assign(run.world->log().tail().begin(), run.world->log().tail().end());
    return recorded;
  }

  // Lines are added to output and never cleared here, so a test that plays more than once clears
  // it in between.
  replay::ReplayRunResult play(const fs::path& file, const fs::path& scenes = scenesFolder,
                               bool strict = false) {
    replay::ReplayRunOptions options;
    options.recording = file;
    options.scenesDir = scenes;
    options.strict = strict;
    return replay::playRecording(options, [this](std::string_view line) { output.emplace_back(line); });
  }

  fs::path work;
  std::vector<std::string> output;
};

TEST_F(Replays, ARecordedRunPlaysBackBitForBit) {
  for (const char* script : {"cargo_road.console", "garage.console"}) {
    const fs::path file = work / (std::string(script) + ".replay");
    const Recorded recorded = record(goldenFolder / script, file);
    // Guards against an empty success: a script that did not run would leave nothing to compare
    // and would match itself.
    ASSERT_GT(recorded.frames, 20u) << script;
    output.clear();
    const replay::ReplayRunResult replayed = play(file);
    ASSERT_TRUE(replayed.ran) << script;
    EXPECT_EQ(replayed.replay.frames, recorded.frames) << script;
    // Needed beside the check for -1, which would also hold if no frame had been compared at all.
    EXPECT_EQ(replayed.replay.checked, recorded.frames) << script << ": every frame is compared";
    EXPECT_EQ(replayed.replay.differs, -1) << script << ": " << (output.empty() ? "" : output.back());
    EXPECT_EQ(replayed.log, recorded.log) << script;
    EXPECT_EQ(replayed.store, recorded.store) << script;
  }
}

// A lap kept, then a run that races its ghost (a see-through truck drawn from the store's kept lap):
// the race replays the same, the ghost's placements checked with every frame's.
TEST_F(Replays, ARunWithAGhostReplaysTheSame) {
  const fs::path lap = fs::path(TRUCK_TESTS_DIR) / "replay" / "fixtures" / "lap.console";
  record(lap, work / "first.replay");
  const fs::path file = work / "race.replay";
  const Recorded recorded = record(lap, file);
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("replay row string \"BestLap/serbest1\" \"lap 1 "), std::string::npos)
      << "the race starts from the kept lap";
  const replay::ReplayRunResult replayed = play(file);
  ASSERT_TRUE(replayed.ran);
  EXPECT_EQ(replayed.replay.differs, -1) << (output.empty() ? "" : output.back());
  EXPECT_EQ(replayed.replay.checked, recorded.frames);
  EXPECT_EQ(replayed.store, recorded.store);
}

TEST_F(Replays, AChangedSceneFileIsToldAndStrictStopsThere) {
  // Works on a copy, so that the change made after recording does not touch the real scenes.
  const fs::path scenes = work / "scenes";
  fs::copy(scenesFolder, scenes, fs::copy_options::recursive);
  const fs::path file = work / "cargo.replay";
  record(goldenFolder / "cargo_road.console", file, scenes);
  {
    // The temporary stream closes at the end of the statement, so the extra byte is in the file
    // before it is played. JSON ignores trailing white space, so only a comparison of bytes can
    // notice it.
    std::ofstream(scenes / "cargo_level.json", std::ios::app) << "\n";  // the same scene, other bytes
  }
  replay::ReplayRunResult lenient = play(file, scenes);
  EXPECT_TRUE(lenient.ran) << "it plays on";
  ASSERT_FALSE(output.empty());
  EXPECT_EQ(output.front(),
            "replay: the scene files are not the recording's: cargo_level.json (changed); the run may go "
            "another way");
  output.clear();
  // The same mismatch that only gave a warning above now keeps the replay from running.
  replay::ReplayRunResult strict = play(file, scenes, true);
  EXPECT_FALSE(strict.ran);
  EXPECT_TRUE(strict.filesDiffer);
}

TEST_F(Replays, ARunThatGoesAnotherWayIsToldAtItsFirstFrame) {
  const fs::path file = work / "cargo.replay";
  record(goldenFolder / "cargo_road.console", file);
  // The recording is edited: the truck is put elsewhere before frame 31.
  std::ifstream in(file);
  // The edited text is gathered in memory because it goes back into the file being read, which is
  // closed before it is overwritten.
  std::stringstream edited;
  bool moved = false;
  for (std::string line; std::getline(in, line);) {
    // Matches only at the start of a line, and the space after 30 keeps frames such as 300 out.
    // The flag makes sure the move is put in once.
    if (!moved && line.rfind("check 30 ", 0) == 0) {
      edited << line << "\nmove Truck 5 0 5\n";
      moved = true;
      continue;
    }
    edited << line << "\n";
  }
  in.close();
  std::ofstream(file) << edited.str();
  const replay::ReplayRunResult replayed = play(file);
  // The move stands after the check of frame 30, so that frame still matches and 31 is the first
  // that can differ.
  EXPECT_EQ(replayed.replay.differs, 31);
  EXPECT_NE(
      std::find(output.begin(), output.end(),
                "replay: frame 31 is not as recorded (the placements differ); the run went another way"),
      output.end());
}

// The window's devices as the window gives them before each frame: a pad drives the level, a press of
// the focus resumes it from the Paused panel. The recording keeps the pad's commands and what the
// press did, and plays back to the same placements.
TEST_F(Replays, APadAndTheFocusPlayBackAsTheWindowGaveThem) {
  const fs::path file = work / "pad.replay";
  GameRun run(work / "data", scenesFolder);
  engine::World& world = *run.world;
  console::Console& console = *run.console;
  std::string error;
  glm::vec3 driven{0.0f};
  {
    std::unique_ptr<replay::Recorder> recorder =
        replay::Recorder::start(world, &console, scenesFolder, GameRun::seed, file, error);
    ASSERT_NE(recorder, nullptr) << error;
    recorder->line("replay driving window");
    console.execute("load \"Cargo Level\"");
    console.execute("step 5");
    console.execute("press \"Canvas/Pause\" click");
    app::LevelDriver driver;
    const auto record = [&recorder](const std::string& line) { recorder->line(line); };
    for (int frame = 0; frame < 120; ++frame) {
      kit::DriveCommands pad;
      if (frame >= 10) pad = {.forward = 1.0f, .steer = 0.5f, .steerFromAxis = true};
      std::vector<ui::FocusStep> steps;
      if (frame == 3 || frame == 4) steps = {ui::FocusStep::press};  // shows the focus, then presses
      recorder->pad(pad);
      driver.frame(world, {1280.0f, 720.0f}, pad, steps, record);
      recorder->frame(1.0f / 60.0f);
      world.step(1.0f / 60.0f);
    }
    driven = world.find("Truck")->transform().position();
  }
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("press \"Canvas/Paused/Resume\" tap"), std::string::npos) << "the focus pressed Resume";
  EXPECT_NE(text.find("pad 1 0 0.5 1 0 0 0 0"), std::string::npos);
  const replay::ReplayRunResult replayed = play(file);
  ASSERT_TRUE(replayed.ran);
  EXPECT_EQ(replayed.replay.differs, -1) << (output.empty() ? "" : output.back());
  EXPECT_EQ(replayed.replay.frames, 125u);
  EXPECT_GT(glm::length(driven), 1.0f) << "the pad drove the truck once the level was resumed";
}

TEST(ReplayWords, QuotedTextReadsBackAsWritten) {
  for (std::string text : {std::string("Main Camera"), std::string("say \"hi\""), std::string("a\\b"),
                           std::string("\b\bx"), std::string("line\nbreak"), std::string("34 TR 01")}) {
    std::string error;
    auto words = console::splitCommandLine("type " + replay::consoleQuoted(text), error);
    ASSERT_TRUE(words) << error;
    ASSERT_EQ(words->size(), 2u);
    EXPECT_EQ((*words)[1], text);
  }
  for (float f : {0.1f, 1.0f / 3.0f, -123456.789f, 1e-30f, 0.0166666675f})
    EXPECT_EQ(std::stof(replay::exactNumber(f)), f);
}

}  // namespace

namespace replay_test {
namespace {

TEST(PlacementHash, FollowsTheGamesObjectsButNotTheRenderingsOwn) {
  engine::World world;
  engine::SceneObject& truck = world.createObject("Truck");
  engine::SceneObject& reflection = world.createObject("Mirror Camera");
  render::setPersistence(reflection, {.hidden = true, .notSaved = true});
  const std::uint64_t start = replay::placementHash(world);
  reflection.transform().setPosition({3, 1, 2});
  EXPECT_EQ(replay::placementHash(world), start) << "a window-only helper moved";
  truck.transform().setPosition({0, 0, 1});
  EXPECT_NE(replay::placementHash(world), start);
  // Hidden alone, or only kept out of saves, an object still counts.
  engine::SceneObject& listed = world.createObject("Marker");
  render::setPersistence(listed, {.hidden = true, .notSaved = false});
  const std::uint64_t before = replay::placementHash(world);
  listed.transform().setPosition({1, 0, 0});
  EXPECT_NE(replay::placementHash(world), before);
}

}  // namespace
}  // namespace replay_test
