// The headless demo from start to game over: the timed cargo level with its real scene, physics and
// the autopilot, as `truckgame --headless` plays it (log lines collected, not printed), and the same
// with the cameras' draw lists built every frame as in the window.
//   gameSecondsPerWallSecond: game time covered per second of wall time (goal: at least 600; about
//     850 measured on the shared machine under load, 1,100 to 1,200 on a quiet one).
//   peakMemoryMiB: the process's peak resident memory (getrusage ru_maxrss) after the runs (goal:
//     under 32 MiB; 18 MiB measured).
// Run: build/release/bench/bench_demo_run --benchmark_repetitions=3 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>
#include <vector>

#include "app/demo/DemoRun.h"

namespace {

double peakMemoryMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void demoRun(benchmark::State& state) {
  demo::DemoOptions options;
  options.seed = 1;
  options.drawLists = state.range(0) != 0;
  options.scenesDir = TRUCK_SCENES_DIR;
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  int delivered = 0;
  for (auto _ : state) {
    std::size_t lines = 0;
    demo::DemoResult result = demo::runDemo(options, [&](std::string_view) { ++lines; });
    benchmark::DoNotOptimize(lines);
    gameSeconds += result.gameSeconds;
    wallSeconds += result.wallSeconds;
    delivered = result.delivered;
  }
  state.counters["gameSecondsPerWallSecond"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
  state.counters["gameSecondsPerRun"] = gameSeconds / static_cast<double>(state.iterations());
  state.counters["delivered"] = delivered;
  state.counters["peakMemoryMiB"] = peakMemoryMiB();
}
// 0: as `truckgame --headless` plays it; 1: also building the cameras' draw lists every frame.
BENCHMARK(demoRun)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
