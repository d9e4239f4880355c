// What recording a run costs and how fast a recording plays back, on the headless demo (the timed
// cargo level played by the autopilot to the end of its countdown):
//   demo/plain       the demo as `truckgame --headless` plays it
//   demo/recorded    the same, writing its recording (`--record`); goal: under 2 % more wall time
//   replay           that recording played back headless (`--replay`); goal: no slower than the demo
//   pairedOverDemo   the recorded demo and the replay each run in turn with the plain demo, their
//                    wall times summed apart: the ratios stand on a machine whose load comes and goes
//   windowRecording  the demo as a window runs it (draw lists built, 60 frames a second) with and
//                    without the recording every window run makes (each frame checked and written
//                    out as it ends), in turn. recordingMicrosPerFrame is what the recording adds to
//                    a frame, windowFrameShare that against the lightest frame the window was measured
//                    to spend on its main thread (docs/performance.md: 3.1 ms, the parking level at
//                    Ultra on llvmpipe): goal under 0.02. (Headless, without the picture drawn, a
//                    frame costs a few hundredths of that, so recordedOverPlain is no window's figure.)
// Each reports the wall seconds per run; the recording's size is a counter.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/demo/DemoRun.h"
#include "app/replay/ReplayRun.h"
#include "bench/support/ChildProcess.h"

namespace {

const std::filesystem::path recording =
    std::filesystem::temp_directory_path() / ("truckgame-bench-" + std::to_string(::getpid()) + ".replay");

demo::DemoResult playDemo(bool recorded) {
  demo::DemoOptions options;
  options.seed = 1;
  options.scenesDir = TRUCK_SCENES_DIR;
  if (recorded) options.recordFile = recording;
  return demo::runDemo(options, [](std::string_view) {});
}

void demoRun(benchmark::State& state) {
  const bool recorded = state.range(0) != 0;
  for (auto _ : state) benchmark::DoNotOptimize(playDemo(recorded));
  if (recorded)
    state.counters["recordingKiB"] = static_cast<double>(std::filesystem::file_size(recording)) / 1024.0;
}
BENCHMARK(demoRun)->ArgName("recorded")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

void replayRun(benchmark::State& state) {
  playDemo(true);
  replay::ReplayRunOptions options;
  options.recording = recording;
  options.scenesDir = TRUCK_SCENES_DIR;
  bool same = true;
  for (auto _ : state) {
    replay::ReplayRunResult result = replay::playRecording(options, [](std::string_view) {});
    same = same && result.ran && result.replay.differs < 0;
  }
  state.counters["asRecorded"] = same ? 1 : 0;
  std::filesystem::remove(recording);
}
BENCHMARK(replayRun)->Unit(benchmark::kMillisecond)->Iterations(5);

double secondsOf(const auto& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void pairedOverDemo(benchmark::State& state) {
  replay::ReplayRunOptions options;
  options.recording = recording;
  options.scenesDir = TRUCK_SCENES_DIR;
  double plain = 0.0, recorded = 0.0, replayed = 0.0;
  for (auto _ : state) {
    plain += secondsOf([] { benchmark::DoNotOptimize(playDemo(false)); });
    recorded += secondsOf([] { benchmark::DoNotOptimize(playDemo(true)); });
    plain += secondsOf([] { benchmark::DoNotOptimize(playDemo(false)); });
    replayed += secondsOf(
        [&options] { benchmark::DoNotOptimize(replay::playRecording(options, [](std::string_view) {})); });
  }
  state.counters["recordedOverDemo"] = recorded / (plain / 2.0);
  state.counters["replayOverDemo"] = replayed / (plain / 2.0);
  std::filesystem::remove(recording);
}
BENCHMARK(pairedOverDemo)->Unit(benchmark::kMillisecond)->Iterations(8);

demo::DemoResult playLikeWindow(bool recorded) {
  demo::DemoOptions options;
  options.seed = 1;
  options.scenesDir = TRUCK_SCENES_DIR;
  options.drawLists = true;
  options.frameSeconds = 1.0f / 60.0f;
  options.playSeconds = 60.0;
  options.gameSecondsLimit = 90.0;
  if (recorded) {
    options.recordFile = recording;
    options.recordLikeWindow = true;
  }
  return demo::runDemo(options, [](std::string_view) {});
}

void windowRecording(benchmark::State& state) {
  constexpr double lightestWindowFrame = 3.1e-3;  // seconds of main-thread CPU
  double plain = 0.0, recorded = 0.0, frames = 0.0;
  for (auto _ : state) {
    plain += secondsOf([] { benchmark::DoNotOptimize(playLikeWindow(false)); });
    recorded += secondsOf([&frames] { frames += playLikeWindow(true).gameSeconds * 60.0; });
  }
  const double perFrame = (recorded - plain) / frames;
  state.counters["recordedOverPlain"] = recorded / plain;
  state.counters["recordingMicrosPerFrame"] = perFrame * 1e6;
  state.counters["windowFrameShare"] = perFrame / lightestWindowFrame;
  state.counters["recordingKiB"] = static_cast<double>(std::filesystem::file_size(recording)) / 1024.0;
  std::filesystem::remove(recording);
}
BENCHMARK(windowRecording)->Unit(benchmark::kMillisecond)->Iterations(8);

// The whole game process as a player starts it (`truckgame --headless --seed 1`), plainly and
// writing its recording (`--record`), in turn (in turn which goes first); each pair's ratio, and
// the median of those: start-up, the scene loads, the libraries and the file's writing included.
void processRecordedOverPlain(benchmark::State& state) {
  const std::filesystem::path work =
      std::filesystem::temp_directory_path() / ("truckgame-bench-" + std::to_string(::getpid()));
  // TRUCKGAME=path/to/truckgame measures another build.
  const char* game = std::getenv("TRUCKGAME");
  auto run = [&work, game = std::string(game && *game ? game : TRUCKGAME)](bool recorded) {
    // A fresh data folder and a fresh recording each time, as a player's run writes them: on ext4,
    // writing over an existing recording also has the file system write the old one's data out.
    std::filesystem::remove_all(work / "data");
    std::filesystem::remove(work / "run.replay");
    std::vector<std::string> args = {game, "--headless", "--seed",
                                     "1",  "--data-dir", (work / "data").string()};
    if (recorded) args.insert(args.end(), {"--record", (work / "run.replay").string()});
    return bench_support::runQuietly(args);
  };
  std::vector<double> ratios;
  double plain = 0.0;
  double recorded = 0.0;
  for (auto _ : state) {
    const bool plainFirst = ratios.size() % 2 == 0;
    bench_support::ChildRun first = run(!plainFirst);
    bench_support::ChildRun second = run(plainFirst);
    if (!first.ok || !second.ok) {
      state.SkipWithError("the game did not run");
      break;
    }
    const double p = plainFirst ? first.seconds : second.seconds;
    const double r = plainFirst ? second.seconds : first.seconds;
    plain += p;
    recorded += r;
    ratios.push_back(r / p);
  }
  std::filesystem::remove_all(work);
  if (ratios.empty()) return;
  std::sort(ratios.begin(), ratios.end());
  state.counters["recordedOverPlain"] = ratios[ratios.size() / 2];
  state.counters["plainSeconds"] = plain / static_cast<double>(ratios.size());
  state.counters["recordedSeconds"] = recorded / static_cast<double>(ratios.size());
}
BENCHMARK(processRecordedOverPlain)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

BENCHMARK_MAIN();
