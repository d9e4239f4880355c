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
#include <chrono>
#include <filesystem>
#include <string>

#include "app/demo/DemoRun.h"
#include "app/replay/ReplayRun.h"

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

}  // namespace

BENCHMARK_MAIN();
