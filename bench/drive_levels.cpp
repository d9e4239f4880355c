// The computer driver over every level of the build list, 20 seeds each (the seed decides where the
// cargo level's pieces and zone appear; the other levels play the same each time), as
// `truckgame --headless --drive all` plays them. One benchmark per level, then the whole set:
//   finishedSeeds: of the 20 seeds, how many the level was finished in (goal: all 20).
//   gameSeconds: the mean game time to finish it; par: the par time the level states;
//   overPar: gameSeconds / par (1: at par; below 1: faster).
//   wallMs: the mean wall time of one run.
//   allLevels: levelsFinishedPerSeed (mean and worst over the seeds, goal: every level every seed),
//   seedsAllFinished, and meanOverPar over every level.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/driver/DriveRun.h"

namespace {

constexpr int seeds = 20;

// What the per-level runs found, by seed: the whole set's benchmark sums it up.
struct Found {
  std::map<std::string, std::vector<bool>> finished;  // by level title
  std::map<std::string, double> overPar;
};

Found& found() {
  static Found table;
  return table;
}

driver::DriveOptions options(std::uint64_t seed) {
  driver::DriveOptions o;
  o.scenesDir = TRUCK_SCENES_DIR;
  o.seed = seed;
  return o;
}

void driveLevel(benchmark::State& state, const driver::DriveLevel& level) {
  int finished = 0;
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  float par = 0.0f;
  std::vector<bool> bySeed;
  for (auto _ : state) {
    finished = 0;
    gameSeconds = 0.0;
    wallSeconds = 0.0;
    bySeed.clear();
    for (int seed = 1; seed <= seeds; ++seed) {
      const driver::DriveResult result = driver::driveLevel(level, options(static_cast<std::uint64_t>(seed)));
      bySeed.push_back(result.finished);
      par = result.par;
      wallSeconds += result.wallSeconds;
      if (!result.finished) continue;
      ++finished;
      gameSeconds += result.gameSeconds;
    }
  }
  const double meanGame = finished > 0 ? gameSeconds / finished : 0.0;
  state.counters["finishedSeeds"] = finished;
  state.counters["gameSeconds"] = meanGame;
  state.counters["par"] = par;
  state.counters["overPar"] = par > 0.0f && finished > 0 ? meanGame / par : 0.0;
  state.counters["wallMs"] = 1000.0 * wallSeconds / seeds;
  found().finished[level.title()] = bySeed;
  if (par > 0.0f && finished > 0) found().overPar[level.title()] = meanGame / par;
}

void allLevels(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(found().finished.size());
  const Found& table = found();
  double mean = 0.0;
  int worst = static_cast<int>(table.finished.size());
  int allFinished = 0;
  for (int seed = 0; seed < seeds; ++seed) {
    int levels = 0;
    for (const auto& [title, bySeed] : table.finished)
      levels += bySeed.size() > static_cast<std::size_t>(seed) && bySeed[static_cast<std::size_t>(seed)];
    mean += levels;
    worst = std::min(worst, levels);
    allFinished += levels == static_cast<int>(table.finished.size()) ? 1 : 0;
  }
  double overPar = 0.0;
  for (const auto& [title, ratio] : table.overPar) overPar += ratio;
  state.counters["levels"] = static_cast<double>(table.finished.size());
  state.counters["levelsFinishedPerSeed"] = mean / seeds;
  state.counters["worstSeedFinished"] = worst;
  state.counters["seedsAllFinished"] = allFinished;
  state.counters["meanOverPar"] =
      table.overPar.empty() ? 0.0 : overPar / static_cast<double>(table.overPar.size());
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  for (const driver::DriveLevel& level : driver::levelsOf(TRUCK_SCENES_DIR, error)) {
    benchmark::RegisterBenchmark(("driveLevel/" + level.title()).c_str(),
                                 [level](benchmark::State& state) { driveLevel(state, level); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("allLevels", allLevels)->Iterations(1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
