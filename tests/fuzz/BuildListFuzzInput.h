#pragma once
// What the build-list fuzz target does with one input, shared by the libFuzzer program and the corpus
// test: read the bytes as a build list whose scene files live in the build-list fixture folder. A
// refusal must be one message naming the file; a list that reads must give every index a scene.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/BuildList.h"
#include "platform/engine/ComponentRegistry.h"
#include "scenes/SceneTestTypes.h"

namespace buildlist_fuzz {

[[noreturn]] inline void fault(const std::string& what) {
  std::fprintf(stderr, "build list fuzz fault: %s\n", what.c_str());
  std::abort();
}

inline void runBuildListInput(const std::uint8_t* data, std::size_t size) {
  static const engine::ComponentRegistry& registry = []() -> const engine::ComponentRegistry& {
    static engine::ComponentRegistry made;
    scene_test::registerSceneTestTypes(made);
    return made;
  }();
  std::vector<engine::SceneEntry> entries;
  std::string error;
  bool read = engine::readBuildList(registry, std::string_view(reinterpret_cast<const char*>(data), size),
                                    TRUCK_BUILDLIST_FIXTURES, "fixtures/build.json", entries, error);
  if (!read) {
    if (error.rfind("fixtures/build.json: ", 0) != 0 || error.find('\n') != std::string::npos) fault(error);
    return;
  }
  for (const engine::SceneEntry& entry : entries) {
    if (entry.name.empty() || !entry.source) fault("a build list read with an empty entry");
  }
}

}  // namespace buildlist_fuzz
