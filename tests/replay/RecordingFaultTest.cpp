// Recordings that are not what a replay can play are refused in one line that names the line at
// fault, never played as a match; files that are not regular files are refused without waiting on
// them; a recording that cannot be written says so once and ends with whole lines; a crash keeps
// every whole frame; and a replay's data folder is never a player's.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/replay/Recorder.h"
#include "app/replay/ReplayDataFolder.h"
#include "app/replay/ReplayFormat.h"
#include "app/replay/ReplayRun.h"
#include "app/replay/Replayer.h"
#include "app/types/GameTypes.h"
#include "platform/console/Console.h"
#include "platform/engine/BuildList.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/prefs/DataDir.h"
#include "platform/prefs/PrefStore.h"

namespace {

namespace fs = std::filesystem;

const fs::path scenesFolder = TRUCK_SCENES_DIR;
const fs::path goldenFolder = fs::path(TRUCK_TESTS_DIR) / "golden";

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

class RecordingFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    work = fs::temp_directory_path() / ("recording-fault-test-" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
  }
  void TearDown() override { fs::remove_all(work); }

  // A headless run of a console script recorded as `truckgame --exec SCRIPT --record FILE` does;
  // `frames` more frames after it, as a window's run would give them.
  struct Run {
    explicit Run(const fs::path& data) {
      registerGameTypes(registry);
      engine::WorldOptions options;
      options.seed = 5;
      options.prefsFile = data / prefs::prefsFileName;
      world = std::make_unique<engine::World>(options);
      installGameBackends(*world, registry);
      console = std::make_unique<console::Console>(*world, registry, [](std::string_view) {});
      addGameCommands(*console, *world);
      std::string error;
      EXPECT_TRUE(engine::loadBuildList(*world, registry, scenesFolder / "build.json", error)) << error;
    }
    engine::ComponentRegistry registry;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<console::Console> console;
  };

  replay::ReplayRunResult play(const fs::path& file, const fs::path& dataDir = {}) {
    replay::ReplayRunOptions options;
    options.recording = file;
    options.scenesDir = scenesFolder;
    options.dataDir = dataDir;
    output.clear();
    return replay::playRecording(options, [this](std::string_view line) { output.emplace_back(line); });
  }

  fs::path work;
  std::vector<std::string> output;
};

const std::string start = "replay 1\nreplay seed 3\nreplay store empty\n";

TEST(RecordingReader, ALineThatCannotBeReadIsRefusedWithItsNumber) {
  struct Case {
    const char* name;
    std::string text;
    int line;         // the line named
    const char* why;  // part of the reason
  };
  const std::string longWord(5000, 'x');
  const Case cases[] = {
      {"a frame time that is not a number", start + "frame nan\n", 4, "frame time"},
      {"an endless frame time", start + "frame 0.02\nframe inf\n", 5, "frame time"},
      {"a frame time below 0", start + "frame -1\n", 4, "frame time"},
      {"a frame time of hours", start + "frame 36000\n", 4, "frame time"},
      {"a check without its hash", start + "frame 0.02\ncheck 1\n", 5, "'check' line"},
      {"a check of a hash that is no number", start + "frame 0.02\ncheck 1 nothex\n", 5, "'check' line"},
      {"an end of no number", start + "end many\n", 4, "'end' line"},
      {"an autopilot command of another kind", start + "autopilot fly 1\n", 4, "'autopilot' line"},
      {"a pad of too few commands", start + "pad 1 0 0.5\n", 4, "'pad' line"},
      {"a key neither down nor up", start + "key w sideways\n", 4, "'key' line"},
      {"a stored key of an unknown type", "replay 1\nreplay store 1\nreplay row bool \"x\" 1\n", 3,
       "stored key"},
      {"a stored int that is no number", "replay 1\nreplay store 1\nreplay row int \"Coins\" lots\n", 3,
       "stored key"},
      {"a start line of no meaning, very long", "replay 1\nreplay " + longWord + "\n", 2, "start line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_EQ(replay::Replayer::parse(c.text, "bad.replay", error), nullptr);
    EXPECT_NE(error.find("bad.replay: line " + std::to_string(c.line) + ":"), std::string::npos) << error;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
    EXPECT_LT(error.size(), 200u) << "an error line is cut to a sane length";
  }
}

TEST_F(RecordingFaults, WhatIsNoRegularFileOrTooLargeIsRefusedWithoutReadingIt) {
  const fs::path fifo = work / "pipe.replay";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const fs::path huge = work / "huge.replay";
  writeAll(huge, start);
  fs::resize_file(huge, replay::maxRecordingBytes + 1);  // sparse: nothing is written
  struct Case {
    fs::path file;
    const char* why;
  };
  for (const Case& c : {Case{work, "is a folder"}, Case{fifo, "not a regular file"},
                        Case{huge, "larger than 64 MB"}, Case{work / "missing.replay", "No such file"}}) {
    SCOPED_TRACE(c.file.string());
    std::string error;
    EXPECT_EQ(replay::Replayer::read(c.file, error), nullptr);
    EXPECT_EQ(error,
              "cannot read the recording '" + c.file.string() + "': " + error.substr(error.find(": ") + 2));
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
}

// A recording whose line ends were changed to CRLF on the way (a mail, an editor) plays as it was
// recorded; the same recording edited so that its run goes another way is told as such, and its
// check lines are never taken for the console's commands.
TEST_F(RecordingFaults, CrlfLineEndsReadAsTheirRecording) {
  const fs::path file = work / "garage.replay";
  {
    Run run(work / "data");
    std::string error;
    auto recorder = replay::Recorder::start(*run.world, run.console.get(), scenesFolder, 5, file, error);
    ASSERT_NE(recorder, nullptr) << error;
    std::ifstream script(goldenFolder / "garage.console");
    run.console->run(script);
  }
  std::string crlf;
  for (char c : readAll(file)) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const fs::path windows = work / "garage-crlf.replay";
  writeAll(windows, crlf);
  const replay::ReplayRunResult same = play(windows);
  ASSERT_TRUE(same.ran) << (output.empty() ? "" : output.back());
  EXPECT_EQ(same.replay.differs, -1) << output.back();
  EXPECT_GT(same.replay.checked, 20u);
  for (const std::string& line : output) EXPECT_EQ(line.find("no such command"), std::string::npos) << line;

  // Another way: the truck moved before the first frame.
  std::string moved = crlf;
  const std::size_t firstStep = moved.find("\r\nstep");
  ASSERT_NE(firstStep, std::string::npos);
  moved.insert(firstStep + 2, "move Truck 5 0 5\r\n");
  writeAll(windows, moved);
  const replay::ReplayRunResult other = play(windows);
  ASSERT_TRUE(other.ran) << output.back();
  EXPECT_EQ(other.replay.differs, 1) << output.back();
}

// Recording into a pipe nobody reads, a folder or a device is refused at once (never a wait).
TEST_F(RecordingFaults, ARecordingIsARegularFile) {
  const fs::path fifo = work / "pipe.replay";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  Run run(work / "data");
  for (const fs::path& target : {fifo, work, fs::path("/dev/full")}) {
    SCOPED_TRACE(target.string());
    std::string error;
    EXPECT_EQ(replay::Recorder::start(*run.world, nullptr, scenesFolder, 5, target, error), nullptr);
    EXPECT_EQ(error.rfind("cannot write the recording '" + target.string() + "': ", 0), 0u) << error;
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
}

// Forks a child that runs `body` and exits with its status (its checks fail the parent's test).
template <typename Body>
int inChild(Body body) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const int status = body();
    std::fflush(nullptr);
    _exit(::testing::Test::HasFailure() ? 100 : status);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

// A full disk is a file-size limit in a child (SIGXFSZ ignored, so the write fails as on a full disk):
// the first failed write is one line in the log, the recording stops, and the file holds whole lines
// that replay as far as they go.
TEST_F(RecordingFaults, AFullDiskStopsTheRecordingWithOneLine) {
  const fs::path file = work / "full.replay";
  const int status = inChild([&] {
    Run run(work / "data");
    std::string error;
    auto recorder = replay::Recorder::start(*run.world, run.console.get(), scenesFolder, 5, file, error);
    EXPECT_NE(recorder, nullptr) << error;
    if (!recorder) return 1;
    signal(SIGXFSZ, SIG_IGN);
    rlimit small{};
    getrlimit(RLIMIT_FSIZE, &small);
    small.rlim_cur = 6000;
    setrlimit(RLIMIT_FSIZE, &small);
    const std::size_t mark = run.world->log().count();
    run.console->execute("load Garage");
    for (int frame = 0; frame < 600; ++frame) {
      recorder->frame(1.0f / 60.0f);
      run.world->step(1.0f / 60.0f);
    }
    EXPECT_FALSE(recorder->finish());
    int lines = 0;
    for (const std::string& line : run.world->log().since(mark))
      if (line.find("recording:") != std::string::npos) {
        ++lines;
        EXPECT_NE(line.find(file.string() + " stopped at frame"), std::string::npos) << line;
        EXPECT_NE(line.find("File too large"), std::string::npos) << line;
      }
    EXPECT_EQ(lines, 1);
    return 0;
  });
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const std::string text = readAll(file);
  ASSERT_FALSE(text.empty());
  EXPECT_LE(text.size(), 6000u);
  EXPECT_EQ(text.back(), '\n') << "whole lines";
  const replay::ReplayRunResult replayed = play(file);
  ASSERT_TRUE(replayed.ran);
  EXPECT_EQ(replayed.replay.differs, -1);
  EXPECT_GT(replayed.replay.frames, 0u);
}

// A window's run writes each frame out as it ends: killed at any frame, its recording holds every
// whole frame before, and plays them as recorded.
TEST_F(RecordingFaults, ACrashKeepsTheRecordingToTheLastWholeFrame) {
  const fs::path file = work / "crash.replay";
  constexpr int frames = 90;
  const int status = inChild([&] {
    Run run(work / "data");
    std::string error;
    auto recorder = replay::Recorder::start(*run.world, run.console.get(), scenesFolder, 5, file, error);
    if (!recorder) return 1;
    recorder->writeEachFrame(true);
    run.console->execute("load \"Cargo Level\"");
    run.console->execute("key w down");
    for (int frame = 0; frame < frames; ++frame) {
      recorder->frame(1.0f / 60.0f);
      run.world->step(1.0f / 60.0f);
    }
    std::raise(SIGKILL);  // no destructor, no end line
    return 0;
  });
  ASSERT_TRUE(WIFSIGNALED(status));
  const std::string text = readAll(file);
  EXPECT_EQ(text.find("\nend "), std::string::npos);
  EXPECT_NE(text.find("check " + std::to_string(frames) + " "), std::string::npos)
      << "the last frame is there";
  const replay::ReplayRunResult replayed = play(file);
  ASSERT_TRUE(replayed.ran);
  EXPECT_EQ(replayed.replay.frames, static_cast<std::uint64_t>(frames));
  EXPECT_EQ(replayed.replay.differs, -1);
}

// `--replay FILE --data-dir DIR` with a player's store in DIR: refused, the store as it was. A new,
// an empty or a replay's own folder takes the replay's store.
TEST_F(RecordingFaults, AReplayNeverTouchesAStoreItDidNotMake) {
  const fs::path file = work / "garage.replay";
  {
    Run run(work / "recorded");
    std::string error;
    auto recorder = replay::Recorder::start(*run.world, run.console.get(), scenesFolder, 5, file, error);
    ASSERT_NE(recorder, nullptr) << error;
    run.console->execute("load Garage");
    run.console->execute("step 3");
  }
  const fs::path player = work / "player";
  {
    prefs::PrefStore store(player / prefs::prefsFileName);
    for (int i = 0; i < 57; ++i) store.setInt("Key" + std::to_string(i), i);
    store.setInt("Coins", 50000);
    ASSERT_TRUE(store.save());
  }
  const std::string before = readAll(player / prefs::prefsFileName);
  const replay::ReplayRunResult refused = play(file, player);
  EXPECT_FALSE(refused.ran);
  ASSERT_EQ(output.size(), 1u);
  EXPECT_EQ(output[0], "error: --data-dir '" + player.string() +
                           "' is not empty, and a replay never touches a store it did not make: name a new "
                           "or empty folder");
  EXPECT_EQ(readAll(player / prefs::prefsFileName), before);
  EXPECT_EQ(fs::directory_iterator(player)->path().filename(), prefs::prefsFileName);

  const fs::path fresh = work / "fresh";
  for (int time = 0; time < 2; ++time) {  // a new folder, then the same folder again: the replay's own
    SCOPED_TRACE(time);
    const replay::ReplayRunResult played = play(file, fresh);
    ASSERT_TRUE(played.ran) << (output.empty() ? "" : output.back());
    EXPECT_EQ(played.replay.differs, -1);
    EXPECT_TRUE(fs::exists(fresh / replay::ReplayDataFolder::markerName));
  }
  EXPECT_EQ(replay::ReplayDataFolder::refusal(work / "data-file-instead"), "");
  writeAll(work / "a-file", "x");
  EXPECT_NE(replay::ReplayDataFolder::refusal(work / "a-file").find("is not a folder"), std::string::npos);
}

}  // namespace
