#pragma once
// What the console fuzz target does with one input, shared by the libFuzzer program and the corpus
// test: run the bytes as a console script against a small scene of every field kind, a receiver of
// actions and a control. Whatever the script says, the console answers each line and the game goes
// on; a run is cut after a fixed number of frames so that a script of many long steps stays quick.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/audio/AudioCommands.h"
#include "platform/console/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputCommands.h"
#include "platform/render/RenderCommands.h"
#include "platform/ui/UiCommands.h"
#include "scenes/SceneTestTypes.h"

namespace console_fuzz {

constexpr std::string_view scene = R"({"objects": [
  {"name": "Game", "components": [{"type": "Receiver"}, {"type": "Everything", "fields": {"count": 3}}]},
  {"name": "Canvas", "children": [{"name": "Panel", "components": [{"type": "Panel",
    "events": {"clicked": [{"object": "Game", "component": "Receiver", "action": "Ping"}]}}]}]}
]})";

// Ends the run once a script has stepped this many frames.
class FrameBudget final : public engine::Backend {
 public:
  void sampleInput(engine::World& world) override {
    if (++frames_ == 20000) world.application().quit();
  }

 private:
  int frames_ = 0;
};

inline void runConsoleInput(const std::uint8_t* data, std::size_t size) {
  static const engine::ComponentRegistry& registry = []() -> const engine::ComponentRegistry& {
    static engine::ComponentRegistry made;
    scene_test::registerSceneTestTypes(made);
    return made;
  }();
  engine::World world;
  world.install(std::make_unique<input::Input>());
  world.install(std::make_unique<FrameBudget>());
  std::string error;
  engine::SceneBuilder builder =
      engine::prepareScene(registry, scene, "scenes/fuzz.json", engine::IncludeReader{}, error);
  world.scenes().setBuildList({engine::SceneEntry{"Fuzz", {}, std::make_shared<engine::CodeScene>(builder)}});
  if (!world.loadSceneNow(0)) std::abort();  // the fixed scene must load, or nothing is fuzzed
  console::Console console(world, registry, [](std::string_view) {});
  input::addInputCommands(console);
  ui::addUiCommands(console);
  render::addRenderCommands(console);
  audio::addAudioCommands(console);
  std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
  console.run(script);
}

}  // namespace console_fuzz
