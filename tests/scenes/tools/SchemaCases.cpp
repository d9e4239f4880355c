// Prints what the schema check (tests/schema/check_scene_files.py) holds against the test types: the
// scene schema of their registry, and the bad files and build lists the readers refuse, each with
// whether the schema refuses it too.

#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneSchema.h"
#include "scenes/BadInputTables.h"
#include "scenes/SceneTestTypes.h"

namespace {

template <class Row, std::size_t n>
nlohmann::json rows(const Row (&table)[n]) {
  nlohmann::json out = nlohmann::json::array();
  for (const Row& row : table) {
    out.push_back({{"label", row.label}, {"text", row.text}, {"schemaRefuses", row.schemaRefuses}});
  }
  return out;
}

}  // namespace

int main() {
  engine::ComponentRegistry registry;
  scene_test::registerSceneTestTypes(registry);
  nlohmann::json cases = {{"schema", engine::sceneSchema(registry)},
                          {"badFiles", rows(scene_test::badFiles)},
                          {"badBuildLists", rows(scene_test::badBuildLists)}};
  std::fputs((cases.dump(2) + "\n").c_str(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
