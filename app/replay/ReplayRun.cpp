/*
 * Sets up a complete game around one recording, plays it to the end and gathers what is left. The
 * recording is read first because its seed and draw-list setting shape the world, and because a
 * bad one then leaves the data folder untouched. The replayer is started only after the scenes are
 * loaded and compared with the recorded hashes. A setup failure prints its reason and returns with
 * ran still false.
 */
#include "app/replay/ReplayRun.h"

#include "app/sound/GameSound.h"

#include <optional>
#include <string>

#include "app/leveldriver/LevelDriver.h"
#include "app/replay/ReplayDataFolder.h"
#include "app/replay/TemporaryFolder.h"
#include "app/types/GameTypes.h"
#include "platform/console/Console.h"
#include "platform/engine/BuildList.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/prefs/DataDir.h"
#include "platform/prefs/PrefStore.h"

namespace replay {

ReplayRunResult playRecording(const ReplayRunOptions& options,
                              const std::function<void(std::string_view)>& print) {
  ReplayRunResult run;
  std::string error;
  std::unique_ptr<Replayer> replayer = Replayer::read(options.recording, error);
  if (!replayer) {
    print("error: " + error);
    return run;
  }
  // Declared before the world so that it is destroyed after it: the world's store file lies in
  // this folder.
  std::optional<TemporaryFolder> temporary;
  std::filesystem::path dataDir = options.dataDir;
  if (dataDir.empty()) {
    temporary.emplace("replay");
    dataDir = temporary->path();
    if (dataDir.empty()) {
      print("error: cannot make a temporary data folder");
      return run;
    }
  } else if (std::string refused = ReplayDataFolder::refusal(dataDir); !refused.empty()) {
    print("error: " + refused);
    return run;
  } else if (!ReplayDataFolder::claim(dataDir, error)) {
    print("error: " + error);
    return run;
  }
  engine::ComponentRegistry registry;
  registerGameTypes(registry);
  engine::WorldOptions worldOptions;
  worldOptions.seed = replayer->seed();
  worldOptions.prefsFile = dataDir / prefs::prefsFileName;
  engine::World world(worldOptions);
  installGameBackends(world, registry, replayer->drawLists());
  // The replay heard: the sound follows the recorded frames, so it is the recorded run's sound.
  if (!options.captureAudio.empty() &&
      !app::installGameSound(world, {.capture = options.captureAudio}).capturing()) {
    print("error: " + world.of<app::GameSound>().why());
    return run;
  }
  console::Console console(world, registry, print);
  addGameCommands(console, world);
  if (!engine::loadBuildList(world, registry, options.scenesDir / "build.json", error)) {
    print("error: " + error);
    return run;
  }
  // A difference is only a warning unless strict is set; then the result has filesDiffer true and
  // ran false.
  if (std::string differs = replayer->mismatch(options.scenesDir); !differs.empty()) {
    print(differs);
    run.filesDiffer = true;
    if (options.strict) return run;
  }
  // The window's driving, on the screen size the window opens with (the focus's steps were
  // recorded as what they did, so only the level's driving depends on it).
  app::LevelDriver driver;
  // These hooks keep references to the driver and the world, so both must live until the last
  // frame. Without window driving they stay empty and the replayer skips them.
  FrameHooks hooks;
  if (replayer->windowDriving())
    hooks = windowDrivingHooks(driver, world, [&options] { return options.screen; });
  replayer->begin(world, console, std::move(hooks), options.strict);
  run.replay = replayer->playAll();
  run.ran = true;
  // The store and the log's tail are copied out because the world ends with this function.
  run.store = world.prefs().rows();
  run.log.assign(world.log().tail().begin(), world.log().tail().end());
  world.application().quit();
  print(summaryLine(run.replay));
  return run;
}

}  // namespace replay
