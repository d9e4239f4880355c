// Cost of one frame's dispatch: 1,000 components with a per-frame step among 9,000 passive ones,
// against a plain loop of 1,000 virtual calls doing the same work.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/engine/World.h"

namespace {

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
TRUCK_NO_DEVIRTUALIZE void plainVirtualLoop(benchmark::State& state) {
  std::vector<std::unique_ptr<Ticking>> objects;
  for (int i = 0; i < 1000; ++i) objects.push_back(std::make_unique<Ticking>());
  for (auto _ : state) {
    for (auto& object : objects) object->onFrame();
    benchmark::ClobberMemory();
  }
}

// 1,000 objects, each with one ticking component and passive / 1,000 passive ones.
void worldFrame(benchmark::State& state) {
  const int passivePerObject = static_cast<int>(state.range(0)) / 1000;
  engine::World world;
  for (int i = 0; i < 1000; ++i) {
    engine::SceneObject& object = world.createObject("object");
    object.add<TickingComponent>();
    for (int c = 0; c < passivePerObject; ++c) object.add<PassiveComponent>();
  }
  world.step(0.02f);  // start steps
  for (auto _ : state) {
    world.step(0.02f);
    benchmark::ClobberMemory();
  }
  state.counters["components"] = static_cast<double>(1000 + 1000 * passivePerObject);
}

}  // namespace

BENCHMARK(plainVirtualLoop);
BENCHMARK(worldFrame)->Arg(0)->Arg(9000);

BENCHMARK_MAIN();
