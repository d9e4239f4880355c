// Cost of one frame's dispatch: 1,000 components with a per-frame step, alone and among 9,000
// passive ones, against a plain loop of 1,000 virtual calls doing the same work.
//   plainVirtualLoop, worldFrame/P   the time of one frame each (P passive components)
//   worldOverPlain/P                 the two run in alternating blocks, in the same process, and the
//                                    ratio of their summed times (the load of a shared machine falls
//                                    on both alike)
//   instructionsPerCall/P            instructions per per-frame call of each, counted by callgrind
//                                    (valgrind must be installed): the benchmark runs itself under it
//                                    once for the plain loop and once for the world, counting only
//                                    the frames. Counts are stable where times are not.
// Run: build/release/bench/bench_frame_dispatch

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/ChildProcess.h"
#include "platform/engine/World.h"

namespace {

constexpr int ticking = 1000;
constexpr int countedFrames = 200;  // frames counted by callgrind

struct Ticking {
  virtual ~Ticking() = default;
  virtual void onFrame() { ++ticks; }
  int ticks = 0;
};

struct TickingComponent : engine::Component {
  void onFrame() override { ++ticks; }
  int ticks = 0;
};

struct PassiveComponent : engine::Component {
  int value = 0;
};

// The engine's dispatch loop cannot see the component types it calls, so the baseline must not let the
// compiler guess the one type here and skip the virtual call either (GCC would; clang does not).
#if defined(__clang__)
#define TRUCK_NO_DEVIRTUALIZE
#else
#define TRUCK_NO_DEVIRTUALIZE __attribute__((optimize("no-devirtualize-speculatively", "no-devirtualize")))
#endif

class PlainLoop {
 public:
  PlainLoop() {
    for (int i = 0; i < ticking; ++i) objects_.push_back(std::make_unique<Ticking>());
  }
  TRUCK_NO_DEVIRTUALIZE void frame() {
    for (auto& object : objects_) object->onFrame();
    benchmark::ClobberMemory();
  }

 private:
  std::vector<std::unique_ptr<Ticking>> objects_;
};

// 1,000 objects, each with one ticking component and passive / 1,000 passive ones.
class WorldFrames {
 public:
  explicit WorldFrames(int passive) {
    for (int i = 0; i < ticking; ++i) {
      engine::SceneObject& object = world_.createObject("object");
      object.add<TickingComponent>();
      for (int c = 0; c < passive / ticking; ++c) object.add<PassiveComponent>();
    }
    world_.step(0.02f);  // start steps
  }
  void frame() {
    world_.step(0.02f);
    benchmark::ClobberMemory();
  }

 private:
  engine::World world_;
};

// Callgrind counts only inside these (--toggle-collect), so set-up and the benchmark library drop out.
__attribute__((noinline)) void countPlainFrames(PlainLoop& plain, int frames) {
  for (int i = 0; i < frames; ++i) plain.frame();
}
__attribute__((noinline)) void countWorldFrames(WorldFrames& world, int frames) {
  for (int i = 0; i < frames; ++i) world.frame();
}

void plainVirtualLoop(benchmark::State& state) {
  PlainLoop plain;
  for (auto _ : state) plain.frame();
}

void worldFrame(benchmark::State& state) {
  WorldFrames world(static_cast<int>(state.range(0)));
  for (auto _ : state) world.frame();
  state.counters["components"] = static_cast<double>(ticking + state.range(0));
}

// Blocks of 20 frames of each in turn (in turn which goes first); the ratio of the summed times.
void worldOverPlain(benchmark::State& state) {
  PlainLoop plain;
  WorldFrames world(static_cast<int>(state.range(0)));
  using Clock = std::chrono::steady_clock;
  auto timed = [](auto& frames) {
    Clock::time_point start = Clock::now();
    for (int i = 0; i < 20; ++i) frames.frame();
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  double plainSeconds = 0.0;
  double worldSeconds = 0.0;
  bool plainFirst = true;
  for (auto _ : state) {
    if (plainFirst) plainSeconds += timed(plain);
    worldSeconds += timed(world);
    if (!plainFirst) plainSeconds += timed(plain);
    plainFirst = !plainFirst;
  }
  state.counters["plainNsPerCall"] = plainSeconds * 1e9 / (20.0 * ticking * state.iterations());
  state.counters["worldNsPerCall"] = worldSeconds * 1e9 / (20.0 * ticking * state.iterations());
  state.counters["worldOverPlain"] = worldSeconds / plainSeconds;
}

// --- Counting instructions under callgrind ---------------------------------------------------------

// `bench_frame_dispatch --count plain|world P`: what the counting run does (under valgrind).
int countedRun(const std::string& what, int passive) {
  if (what == "plain") {
    PlainLoop plain;
    countPlainFrames(plain, 1);  // its first frame is not counted apart: warm the caches alike
    countPlainFrames(plain, countedFrames);
  } else {
    WorldFrames world(passive);
    countWorldFrames(world, 1);
    countWorldFrames(world, countedFrames);
  }
  return 0;
}

// Runs this program under callgrind counting the frames of `what`; instructions per call, or -1.
double instructionsPerCall(const std::string& what, int passive, std::string& error) {
  const std::filesystem::path out =
      std::filesystem::temp_directory_path() /
      ("frame_dispatch_" + std::to_string(::getpid()) + "_" + what + ".callgrind");
  const std::string function = what == "plain" ? "*countPlainFrames*" : "*countWorldFrames*";
  std::vector<std::string> args = {"valgrind",
                                   "--tool=callgrind",
                                   "--collect-atstart=no",
                                   "--toggle-collect=" + function,
                                   "--callgrind-out-file=" + out.string(),
                                   std::filesystem::read_symlink("/proc/self/exe").string(),
                                   "--count",
                                   what,
                                   std::to_string(passive)};
  if (!bench_support::runQuietly(args).ok) {
    error = "valgrind did not run (is it installed?)";
    return -1.0;
  }
  // "summary: N" (or "totals: N") is the number of instructions counted.
  std::ifstream in(out);
  std::string line;
  double counted = -1.0;
  while (std::getline(in, line)) {
    if (line.rfind("summary: ", 0) == 0 || (counted < 0 && line.rfind("totals: ", 0) == 0))
      counted = std::strtod(line.c_str() + line.find(' ') + 1, nullptr);
  }
  std::filesystem::remove(out);
  if (counted < 0) error = "callgrind wrote no count";
  // The counted function ran twice (the warm-up frame, then the counted frames).
  return counted < 0 ? -1.0 : counted / ((countedFrames + 1.0) * ticking);
}

void instructionsPerCall(benchmark::State& state) {
  const int passive = static_cast<int>(state.range(0));
  double plain = 0.0;
  double world = 0.0;
  for (auto _ : state) {
    std::string error;
    plain = instructionsPerCall("plain", passive, error);
    world = error.empty() ? instructionsPerCall("world", passive, error) : -1.0;
    if (!error.empty()) {
      state.SkipWithError(error.c_str());
      return;
    }
  }
  state.counters["plainInstructionsPerCall"] = plain;
  state.counters["worldInstructionsPerCall"] = world;
  state.counters["worldOverPlain"] = world / plain;
}

}  // namespace

BENCHMARK(plainVirtualLoop);
BENCHMARK(worldFrame)->ArgName("passive")->Arg(0)->Arg(9000);
BENCHMARK(worldOverPlain)->ArgName("passive")->Arg(0)->Arg(9000)->MinTime(1.0);
BENCHMARK(instructionsPerCall)
    ->ArgName("passive")
    ->Arg(0)
    ->Arg(9000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--count") == 0) return countedRun(argv[2], std::atoi(argv[3]));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
