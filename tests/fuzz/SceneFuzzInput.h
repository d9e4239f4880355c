#pragma once
// What the scene-file fuzz target does with one input, shared by the libFuzzer program and the
// corpus test: read and check the bytes as a scene file; when they pass, build the scene, copy its
// templates and raise the events of every control, copies included. Faults abort, so the fuzzer and
// the test both see them: a message not naming the file, an internal error, or a checked file that
// does not build cleanly.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/World.h"
#include "scenes/SceneTestTypes.h"

namespace scene_fuzz {

// The one file inputs may include.
constexpr std::string_view sharedTemplates = R"({
  "materials": {"Chrome": {"color": "#c0c0c0"}},
  "templates": [{"name": "Truck", "components": [{"type": "Target", "fields": {"owner": {"template": "Truck"}}}],
                 "children": [{"name": "Wheel", "components": [{"type": "Target"}]}]}]
})";

[[noreturn]] inline void fault(const std::string& what) {
  std::fprintf(stderr, "scene fuzz fault: %s\n", what.c_str());
  std::abort();
}

inline void runSceneInput(const std::uint8_t* data, std::size_t size) {
  engine::ComponentRegistry registry;
  scene_test::registerSceneTestTypes(registry);
  engine::IncludeReader includes = [](const std::string& path, std::string& text, std::string& error) {
    if (path != "templates/shared.json") {
      error = "no such file";
      return false;
    }
    text = sharedTemplates;
    return true;
  };
  std::string error;
  engine::SceneBuilder builder =
      engine::prepareScene(registry, std::string_view(reinterpret_cast<const char*>(data), size),
                           "scenes/fuzz.json", includes, error);
  if (!builder) {
    if (error.rfind("scenes/", 0) != 0 || error.rfind("scenes/fuzz.json: internal error", 0) == 0)
      fault(error);
    return;
  }
  engine::World world;
  world.scenes().setBuildList({engine::SceneEntry{"Fuzz", {}, std::make_shared<engine::CodeScene>(builder)}});
  if (!world.loadSceneNow(0)) fault("a checked scene did not load");
  // Copies join the world's object list, so what to copy is gathered first.
  std::vector<engine::Handle<engine::SceneObject>> originals;
  for (const auto& object : world.objects()) {
    for (auto* everything : object->components<scene_test::Everything>()) {
      originals.insert(originals.end(), everything->templates.begin(), everything->templates.end());
    }
  }
  for (const auto& original : originals) {
    if (original) world.copyOf(*original);
  }
  std::vector<engine::Handle<scene_test::Panel>> panels;
  for (const auto& object : world.objects()) {
    for (auto* panel : object->components<scene_test::Panel>()) panels.emplace_back(panel);
  }
  for (const auto& panel : panels) {
    panel->clicked.invoke();
    panel->toggled.invoke(true);
    panel->chosen.invoke(1);
    panel->slid.invoke(0.5f);
    panel->edited.invoke("text");
    panel->dragged.invoke(scene_test::Pointer{});
  }
  world.step(0.02f);
  for (const std::string& line : world.log().tail()) {
    if (line.rfind("error:", 0) == 0) fault("a checked scene logged " + line);
  }
}

}  // namespace scene_fuzz
