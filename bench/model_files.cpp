// Reading the game's models: every file of scenes/models, as the window reads them when the first
// frame names them (a cost paid once, before the first picture), and one truck cab alone.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/models/ModelFile.h"

namespace {

std::vector<std::filesystem::path> modelFiles() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(TRUCK_SCENES_DIR) / "models"))
    if (entry.path().extension() == ".json" && entry.path().string().find(".schema.") == std::string::npos)
      files.push_back(entry.path());
  return files;
}

void readAll(benchmark::State& state, const std::vector<std::filesystem::path>& files) {
  std::size_t vertices = 0;
  for (auto _ : state) {
    vertices = 0;
    for (const auto& file : files) {
      std::string error;
      std::optional<app::Model> model = app::ModelFile::read(file, error);
      if (!model) {
        state.SkipWithError((file.string() + ": " + error).c_str());
        return;
      }
      for (const app::ModelPart& part : model->parts) vertices += part.vertices.size();
      benchmark::DoNotOptimize(model);
    }
  }
  state.counters["files"] = static_cast<double>(files.size());
  state.counters["vertices"] = static_cast<double>(vertices);
}

void BM_ReadEveryGameModel(benchmark::State& state) {
  readAll(state, modelFiles());
}
BENCHMARK(BM_ReadEveryGameModel)->Unit(benchmark::kMillisecond);

void BM_ReadTruckCab(benchmark::State& state) {
  readAll(state, {std::filesystem::path(TRUCK_SCENES_DIR) / "models" / "truck_cab_hauler.json"});
}
BENCHMARK(BM_ReadTruckCab)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
