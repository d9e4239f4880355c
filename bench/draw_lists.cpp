// Cost of one frame's draw lists: each camera's before-drawn callbacks and the DrawLists the window
// draws from, for a scene of N objects with a renderer seen by 2 cameras (N = 100, 1,000, 10,000),
// and for 1,000 such objects among 9,000 passive ones (which should cost nothing).
//   drawListsFrame/N: N drawn objects in groups of 10 (a root and 9 children), two materials each;
//     one in 10 on layer 5, which the second camera leaves out; one in 10 with a before-drawn callback.
//   drawListsAmongPassive: 1,000 drawn objects as above and 9,000 objects with a passive component.

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"

namespace {

constexpr int groupSize = 10;
constexpr int hiddenLayer = 5;

struct DrawCounter : engine::Component {
  void beforeDrawn() override { ++drawn; }
  long long drawn = 0;
};

struct PassiveComponent : engine::Component {
  int value = 0;
};

class DrawnScene {
 public:
  DrawnScene(int drawnObjects, int passiveObjects) {
    world_.install(std::make_unique<render::RenderSystem>());
    auto paint = std::make_shared<render::Material>("Paint");
    auto trim = std::make_shared<render::Material>("Trim");
    engine::Transform* group = nullptr;
    for (int i = 0; i < drawnObjects; ++i) {
      engine::SceneObject& object = world_.createObject("drawn", i % groupSize == 0 ? nullptr : group);
      if (i % groupSize == 0) group = &object.transform();
      object.transform().setLocalPosition({static_cast<float>(i % 100), 0.0f, static_cast<float>(i / 100)});
      auto& renderer = object.add<render::Renderer>();
      renderer.materials = {paint, trim};
      renderer.layer = i % 10 == 3 ? hiddenLayer : 0;
      if (i % 10 == 7) object.add<DrawCounter>();
    }
    for (int i = 0; i < passiveObjects; ++i) world_.createObject("passive").add<PassiveComponent>();
    world_.createObject("player camera").add<render::Camera>();
    auto& second = world_.createObject("second camera").add<render::Camera>();
    second.depth = 1.0f;
    second.drawnLayers = render::LayerMask::everything().without(hiddenLayer);
    world_.step(0.02f);  // start steps
  }

  void frame() { world_.step(0.02f); }
  std::size_t items() const {
    std::size_t count = 0;
    for (const render::DrawList& list : world_.of<render::RenderSystem>().frameDraws())
      count += list.items.size();
    return count;
  }

 private:
  engine::World world_;
};

void drawListsFrame(benchmark::State& state) {
  DrawnScene scene(static_cast<int>(state.range(0)), 0);
  for (auto _ : state) {
    scene.frame();
    benchmark::ClobberMemory();
  }
  state.counters["items"] = static_cast<double>(scene.items());
}

void drawListsAmongPassive(benchmark::State& state) {
  DrawnScene scene(1000, 9000);
  for (auto _ : state) {
    scene.frame();
    benchmark::ClobberMemory();
  }
  state.counters["items"] = static_cast<double>(scene.items());
}

}  // namespace

BENCHMARK(drawListsFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(drawListsAmongPassive)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
