#include "app/demo/DemoRun.h"

#include <fmt/format.h>
#include <chrono>
#include <system_error>

#include "app/driver/CargoMission.h"
#include "app/driver/DriveContext.h"
#include "app/replay/Recorder.h"
#include "app/replay/TemporaryFolder.h"
#include "app/sound/GameSound.h"
#include "app/types/GameTypes.h"
#include "core/GameManager.h"
#include "platform/engine/BuildList.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/prefs/DataDir.h"
#include "platform/ui/Text.h"

namespace demo {

namespace {

constexpr std::string_view levelName = "Cargo Level";
constexpr std::uint64_t demoCheckEvery = 25;  // frames: half a second of game time

std::string textOf(const engine::World& world, std::string_view path) {
  engine::SceneObject* object = world.find(path);
  ui::Text* text = object ? object->component<ui::Text>() : nullptr;
  return text ? text->text : std::string();
}

// The run's recording. The placements are checked every so often: a check every frame would cost
// more than the two hundredths of the run a recording may add. Nothing, with the error printed,
// when the file cannot be written.
std::unique_ptr<replay::Recorder> startRecording(engine::World& world, const DemoOptions& options,
                                                 const LinePrinter& print) {
  std::string error;
  std::unique_ptr<replay::Recorder> recorder =
      replay::Recorder::start(world, nullptr, options.scenesDir, options.seed, options.recordFile, error,
                              options.recordLikeWindow ? 1 : demoCheckEvery);
  if (!recorder) {
    print("error: " + error);
    return nullptr;
  }
  recorder->writeEachFrame(options.recordLikeWindow);
  recorder->line(fmt::format("load \"{}\"", levelName));
  return recorder;
}

// The driver's cargo round plays the loaded level until the game-over panel stops the game clock (or
// the time limit comes), telling its phases and the deliveries as they come.
void playLevel(engine::World& world, const DemoOptions& options, replay::Recorder* recorder,
               const LinePrinter& print, DemoResult& result) {
  driver::DriveContext context(world);
  driver::CargoMission autopilot(context);
  autopilot.keepDelivering();
  driver::CargoMission::Phase shown = autopilot.phase();
  bool parked = false;
  while (world.time().time < options.gameSecondsLimit) {
    if (!parked && world.time().time >= options.playSeconds) {
      parked = true;
      autopilot.park();
      print(fmt::format("[{:8.2f}] autopilot: last piece, then parks until the countdown ends",
                        world.time().time));
    }
    if (context.ready()) autopilot.drive(context);
    if (recorder) {
      recorder->drive(context.controls().vehicle(), context.controls().forks());
      recorder->frame(options.frameSeconds);
    }
    if (autopilot.phase() != shown) {
      shown = autopilot.phase();
      print(
          fmt::format("[{:8.2f}] autopilot: {}", world.time().time, driver::CargoMission::phaseName(shown)));
    }
    world.step(options.frameSeconds);
    if (GameManager* manager = GameManager::Instance.get();
        manager && manager->collectedCargo() != result.delivered) {
      result.delivered = manager->collectedCargo();
      print(fmt::format("[{:8.2f}] delivered {}, countdown {}", world.time().time, result.delivered,
                        textOf(world, "Canvas/Timer")));
    }
    // The game-over panel stops the game clock; the demo ends there.
    if (world.time().timeScale == 0.0f) {
      result.gameOver = true;
      return;
    }
  }
}

}  // namespace

std::string summaryLine(const DemoResult& result) {
  return fmt::format("demo: {} pieces delivered, money {}, game time {:.2f} s, wall time {:.2f} s",
                     result.delivered, result.money.empty() ? "0" : result.money, result.gameSeconds,
                     result.wallSeconds);
}

DemoResult runDemo(const DemoOptions& options, const LinePrinter& print) {
  const auto wallStart = std::chrono::steady_clock::now();
  DemoResult result;
  std::optional<replay::TemporaryFolder> temporary;
  std::filesystem::path dataDir = options.dataDir;
  if (dataDir.empty()) {
    temporary.emplace("demo-" + std::to_string(options.seed));
    dataDir = temporary->path();
    if (dataDir.empty()) {
      print("error: cannot make a temporary data folder");
      return result;
    }
  }

  engine::ComponentRegistry registry;
  registerGameTypes(registry);
  engine::WorldOptions worldOptions;
  worldOptions.seed = options.seed;
  worldOptions.prefsFile = dataDir / prefs::prefsFileName;
  engine::World world(worldOptions);
  // Nothing shows the draw lists here; building them every frame cost more than the physics.
  installGameBackends(world, registry, options.drawLists);
  if (!options.captureAudio.empty() &&
      !app::installGameSound(world, {.capture = options.captureAudio}).capturing()) {
    print("error: " + world.of<app::GameSound>().why());
    return result;
  }

  // Every game line carries the game clock, so two runs can be compared line by line.
  world.log().setSink(
      [&](std::string_view line) { print(fmt::format("[{:8.2f}] {}", world.time().time, line)); });
  std::string error;
  if (!engine::loadBuildList(world, registry, options.scenesDir / "build.json", error)) {
    print("error: " + error);
    return result;
  }
  // The timed mode, as the main menu's mode choice stores it.
  world.prefs().setString("GameMode", "TimeMode");
  std::unique_ptr<replay::Recorder> recorder;
  if (!options.recordFile.empty() && !(recorder = startRecording(world, options, print))) return result;
  if (!world.loadSceneNow(levelName)) return result;

  playLevel(world, options, recorder.get(), print, result);
  result.ran = true;
  result.recordingFailed = recorder && !recorder->finish();
  result.money = textOf(world, "Canvas/GameOver/Money");
  result.gameSeconds = world.time().time;
  result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  world.log().setSink({});
  print(summaryLine(result));
  return result;
}

}  // namespace demo
