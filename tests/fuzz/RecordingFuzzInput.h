#pragma once
// What the recording fuzz target does with one input, shared by the libFuzzer program and the corpus
// test: read the bytes as a run's recording. A refusal must be one line of a sane length naming
// the line at fault; a recording that reads is played against a small scene, every frame of it, and
// plays no more frames than it holds.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "app/replay/Replayer.h"
#include "fuzz/ConsoleFuzzInput.h"
#include "platform/console/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "scenes/SceneTestTypes.h"

namespace recording_fuzz {

[[noreturn]] inline void fault(const std::string& what) {
  std::fprintf(stderr, "recording fuzz fault: %s\n", what.c_str());
  std::abort();
}

inline void runRecordingInput(const std::uint8_t* data, std::size_t size) {
  static const engine::ComponentRegistry& registry = []() -> const engine::ComponentRegistry& {
    static engine::ComponentRegistry made;
    scene_test::registerSceneTestTypes(made);
    return made;
  }();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  std::unique_ptr<replay::Replayer> replayer = replay::Replayer::parse(text, "fuzz.replay", error);
  if (!replayer) {
    if (error.empty() || error.find('\n') != std::string::npos) fault("a refusal without one line: " + error);
    if (error.size() > 240) fault("a refusal line of " + std::to_string(error.size()) + " characters");
    if (error.rfind("fuzz.replay: ", 0) != 0) fault("a refusal that does not name the file: " + error);
    return;
  }
  engine::World world;
  world.install(std::make_unique<input::Input>());
  world.install(std::make_unique<console_fuzz::FrameBudget>());
  engine::SceneBuilder builder =
      engine::prepareScene(registry, console_fuzz::scene, "scenes/fuzz.json", engine::IncludeReader{}, error);
  world.scenes().setBuildList({engine::SceneEntry{"Fuzz", {}, std::make_shared<engine::CodeScene>(builder)}});
  if (!world.loadSceneNow(0)) std::abort();  // the fixed scene must load, or nothing is fuzzed
  console::Console console(world, registry, [](std::string_view) {});
  replayer->begin(world, console, {}, false);
  const replay::ReplayResult result = replayer->playAll();
  const std::size_t frameLines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  if (result.frames > frameLines * 20000) fault("more frames played than the recording could hold");
}

}  // namespace recording_fuzz
