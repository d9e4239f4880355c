// What recording a run costs and how fast a recording plays back, on the headless demo (the timed
// cargo level played by the autopilot to the end of its countdown):
//   demo/plain       the demo as `truckgame --headless` plays it
//   demo/recorded    the same, writing its recording (`--record`); goal: under 2 % more wall time
//   replay           that recording played back headless (`--replay`); goal: no slower than the demo
//   pairedOverDemo   the recorded demo and the replay each run in turn with the plain demo, their
//                    wall times summed apart: the ratios stand on a machine whose load comes and goes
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

}  // namespace

BENCHMARK_MAIN();
