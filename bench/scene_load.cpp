// Loading a scene file of N objects (N = 1,000, 10,000, 100,000; compact JSON: read, check, build,
// replacing the previous scene) against reading and parsing the same file with nlohmann-json alone
// (its document freed, as any parse's is).
//   loadOverParse/N   the two in turn, the median of their ratios (goal: at most 1.2)
// Run: build/release/bench/bench_scene_load --benchmark_filter=loadOverParse

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/World.h"

namespace {

using nlohmann::json;

struct Part final : engine::Component {
  float mass = 0.0f;
  int level = 0;
  glm::vec3 offset{0.0f};
  std::string label;
  engine::Handle<engine::SceneObject> link;
  engine::Handle<Part> next;

  static void describe(engine::TypeBuilder<Part>& t) {
    t.name("Part");
    t.about("A part of the benchmark scene.");
    t.field("mass", &Part::mass);
    t.field("level", &Part::level);
    t.field("offset", &Part::offset);
    t.field("label", &Part::label);
    t.field("link", &Part::link);
    t.field("next", &Part::next);
  }
};

struct Light final : engine::Component {
  glm::vec4 colour{1.0f};
  float range = 10.0f;
  bool shadows = false;

  static void describe(engine::TypeBuilder<Light>& t) {
    t.name("Light");
    t.about("A light of the benchmark scene.");
    t.field("colour", &Light::colour);
    t.field("range", &Light::range);
    t.field("shadows", &Light::shadows);
  }
};

// Groups of 50 objects: a root and 49 children, each with a placement and one or two components
// whose fields hold numbers, vectors, text and references to other objects.
std::string sceneText(int objectCount) {
  json objects = json::array();
  for (int group = 0; group < objectCount / 50; ++group) {
    std::string root = "Group" + std::to_string(group);
    json children = json::array();
    for (int i = 0; i < 49; ++i) {
      json components = json::array();
      components.push_back({{"type", "Part"},
                            {"fields",
                             {{"mass", 1.5 + i},
                              {"level", i},
                              {"offset", {i * 0.5, 1.0, -2.25}},
                              {"label", "part " + std::to_string(i)},
                              {"link", root},
                              {"next", root + "/Item" + std::to_string((i + 1) % 49)}}}});
      if (i % 4 == 0) {
        components.push_back(
            {{"type", "Light"}, {"fields", {{"colour", "#ffcc80"}, {"range", 12.5}, {"shadows", true}}}});
      }
      children.push_back({{"name", "Item" + std::to_string(i)},
                          {"tag", i % 10 == 0 ? "Cargo" : ""},
                          {"position", {i * 1.0, 0.0, group * 2.0}},
                          {"rotation", {0.0, i * 7.5, 0.0}},
                          {"scale", {1.0, 1.0, 1.0}},
                          {"components", components}});
    }
    objects.push_back({{"name", root}, {"position", {0.0, 0.0, group * 10.0}}, {"children", children}});
  }
  // Compact: the parse then costs least, so the loader's own work shows most. 100,000 objects make
  // about 38 MB, within the loader's size limit (JsonLimits::maxBytes).
  return json{{"objects", objects}}.dump();
}

// Owns a folder on disk for as long as it lives. The name depends on the process id alone, so two
// alive at once would share one folder and the first to go would delete the other's scene. Pass it
// by reference: a copy's destructor would remove the folder as well.
class SceneFolder {
 public:
  explicit SceneFolder(int objectCount)
      : folder_(std::filesystem::temp_directory_path() / ("scene_load_bench_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_ / "scenes");
    // The stream is a temporary, closed at the end of this statement, so the text is on file
    // before a benchmark opens it.
    std::ofstream(folder_ / "scenes" / "big.json") << sceneText(objectCount);
  }
  ~SceneFolder() { std::filesystem::remove_all(folder_); }
  std::filesystem::path scenes() const { return folder_ / "scenes"; }

 private:
  std::filesystem::path folder_;
};

// Returns the file's bytes unchanged. A file that can't be opened gives an empty string, which
// json::parse then rejects by throwing.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

// The document is destroyed on return, so freeing the tree counts in the time, as does reading the
// file.
void parseOnce(const std::filesystem::path& file) {
  json document = json::parse(readFile(file));
  benchmark::DoNotOptimize(document);
}

void parseWithNlohmannAlone(benchmark::State& state) {
  SceneFolder folder(static_cast<int>(state.range(0)));
  for (auto _ : state) parseOnce(folder.scenes() / "big.json");
}

// Measures the part of a load that needs no world: prepare yields a builder, or fills error and
// yields one that tests false. The builder is dropped within the iteration, so its destruction is
// timed too.
void readAndCheck(benchmark::State& state) {
  SceneFolder folder(static_cast<int>(state.range(0)));
  engine::ComponentRegistry registry;
  registry.add<Part>();
  registry.add<Light>();
  engine::SceneFile file(registry, folder.scenes(), "big.json");
  for (auto _ : state) {
    std::string error;
    engine::SceneBuilder builder = file.prepare(error);
    if (!builder) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(builder);
  }
}

// A world whose build list holds the folder's big scene.
struct BigSceneWorld {
  // Both types are registered before the scene file is given the registry. The registry member
  // stands before the world, so it is built first and destroyed last.
  explicit BigSceneWorld(const SceneFolder& folder) {
    registry.add<Part>();
    registry.add<Light>();
    world.scenes().setBuildList({engine::SceneEntry{
        "Big", {}, std::make_shared<engine::SceneFile>(registry, folder.scenes(), "big.json")}});
  }
  engine::ComponentRegistry registry;
  engine::World world;
};

void loadScene(benchmark::State& state) {
  SceneFolder folder(static_cast<int>(state.range(0)));
  BigSceneWorld big(folder);
  engine::World& world = big.world;
  for (auto _ : state) {
    // Index 0 is the single entry of the build list.
    if (!world.loadSceneNow(0)) state.SkipWithError("the scene did not load");
  }
  // Read after the last load, so objects left over from earlier loads would show as a count above
  // the requested one.
  state.counters["objects"] = static_cast<double>(world.objects().size());
}

// Each iteration parses the file alone and loads it, one right after the other (in turn which comes
// first), and keeps the ratio of the two times: a busy machine slows both halves of a pair alike.
// loadOverParse is the median of those ratios.
void loadOverParse(benchmark::State& state) {
  SceneFolder folder(static_cast<int>(state.range(0)));
  BigSceneWorld big(folder);
  engine::World& world = big.world;
  using Clock = std::chrono::steady_clock;
  auto timed = [](auto&& work) {
    Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  std::vector<double> ratios;
  for (auto _ : state) {
    // The number of ratios so far tells odd rounds from even ones. Swapping the order keeps a file
    // cache warmed by the first half from favouring the same side every time.
    const bool parseFirst = ratios.size() % 2 == 0;
    double parse = 0.0;
    if (parseFirst) parse = timed([&] { parseOnce(folder.scenes() / "big.json"); });
    double load = timed([&] { world.loadSceneNow(0); });
    if (!parseFirst) parse = timed([&] { parseOnce(folder.scenes() / "big.json"); });
    ratios.push_back(load / parse);
  }
  std::sort(ratios.begin(), ratios.end());
  // Needs the sorted order. Five ratios give index 2, the middle; four also give index 2, the
  // upper of the middle two.
  state.counters["loadOverParse"] = ratios.empty() ? 0.0 : ratios[ratios.size() / 2];
}

BENCHMARK(parseWithNlohmannAlone)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(readAndCheck)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(loadScene)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(loadOverParse)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
