/*
 * Plays levels without a window and reports how each ended. driveLevel builds a fresh world,
 * stores the level choice, optionally starts a recorder, loads the scene and then repeats one
 * cycle: the pilot sets the controls, the recorder notes them, the world steps, and the end
 * conditions are checked. driveAll does this for each level in turn and prints the lines that
 * resultLine and countLine make. No world is shared between levels, so one run cannot affect the
 * next.
 */
#include "app/driver/DriveRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "app/driver/Pilot.h"
#include "app/replay/Recorder.h"
#include "app/types/GameTypes.h"
#include "platform/console/CommandLine.h"
#include "platform/engine/BuildList.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/kit/CollisionCounter.h"
#include "platform/kit/ParTime.h"

namespace driver {

namespace {

// At the default step of 0.02 s this is a check every half second of game time.
constexpr std::uint64_t recordCheckEvery = 25;  // frames between placement checks in a recording

}  // namespace

// Returns early with ran still false and the reason in why when the build list, the recorder or
// the scene fails. Once the pilot exists ran is true, and an unfinished run gets its reason from
// the loop or, failing that, from the pilot.
DriveResult driveLevel(const DriveLevel& level, const DriveOptions& options) {
  const auto wallStart = std::chrono::steady_clock::now();
  DriveResult result;
  result.level = level;
  auto wallTime = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  };

  engine::ComponentRegistry registry;
  registerGameTypes(registry);
  engine::WorldOptions worldOptions;
  worldOptions.seed = options.seed;
  engine::World world(worldOptions);
  installGameBackends(world, registry, false);
  std::string lastError;
  world.log().setSink([&](std::string_view line) {
    // A prefix test: only lines that begin with "error" are kept, and the latest one replaces the
    // one before. It explains a failed scene load further down.
    if (line.rfind("error", 0) == 0) lastError = std::string(line);
  });
  std::string error;
  if (!engine::loadBuildList(world, registry, options.scenesDir / "build.json", error)) {
    result.why = error;
    return result;
  }
  // Must come before the scene is loaded, because the level reads its index and mode from the
  // store.
  level.choose(world);
  std::unique_ptr<replay::Recorder> recorder;
  if (!options.recordFile.empty()) {
    recorder = replay::Recorder::start(world, nullptr, options.scenesDir, options.seed, options.recordFile,
                                       error, recordCheckEvery);
    if (!recorder) {
      result.why = error;
      return result;
    }
    // Written ahead of any frame, so a replay loads the scene before it is given commands.
    recorder->line("load " + console::consoleQuoted(level.scene));
  }
  if (options.beforeLevel) options.beforeLevel(world);
  if (!world.loadSceneNow(level.scene)) {
    result.why = lastError.empty() ? "the scene cannot be loaded" : lastError;
    return result;
  }
  // Remembered so that a jump to another scene during the run can be noticed.
  const int scene = world.scenes().activeSceneIndex();
  Pilot pilot(world);
  if (recorder) pilot.controls().setLineSink([&](const std::string& line) { recorder->line(line); });
  result.ran = true;
  std::string traced;
  // Set well before the clock's start, so the first pass already counts as a second or more since
  // the last trace line.
  double tracedAt = -10.0;
  int tracedCrashes = 0;
  constexpr int maxStoppedFrames = 600;
  int stoppedFrames = 0;
  // The limit is in game seconds, so it cannot end a run whose clock stands still; stoppedFrames
  // covers that case.
  while (world.time().time < options.gameSecondsLimit) {
    pilot.drive();
    const auto* counter =
        pilot.controls().truck() ? pilot.controls().truck()->component<kit::CollisionCounter>() : nullptr;
    const int crashes = counter ? counter->counted() : 0;
    // Traces when the status changes, when the crash count changes, or when a game second has
    // passed. ready comes first because the pose needs the measured truck.
    if (options.trace && pilot.context().ready() &&
        (pilot.status() != traced || world.time().time - tracedAt >= 1.0 || crashes != tracedCrashes)) {
      traced = pilot.status();
      tracedCrashes = crashes;
      tracedAt = world.time().time;
      const PathPoint pose = pilot.context().pose();
      options.trace(fmt::format("[{:8.2f}] {} (x {:.1f}, z {:.1f}, heading {:.0f}, speed {:.1f})", tracedAt,
                                traced, pilot.context().origin().x, pilot.context().origin().y,
                                glm::degrees(pose.heading), pilot.context().speed()));
    }
    if (recorder) {
      // Recorded after the pilot has driven and before the world steps, so the noted commands are
      // those this step runs with.
      recorder->drive(pilot.controls().vehicle(), pilot.controls().forks());
      recorder->frame(options.frameSeconds);
    }
    world.step(options.frameSeconds);
    // Asked again after each step until a positive par time turns up; a level without one keeps 0.
    if (result.par <= 0.0f) {
      if (const auto* par = world.findFirst<kit::ParTime>()) result.par = par->parTime;
    }
    // Tested before failure and before the scene change, so a level that finishes and leaves its
    // scene in the same step still counts as finished.
    if (pilot.finished()) {
      result.finished = true;
      break;
    }
    if (pilot.failed()) break;
    if (world.scenes().activeSceneIndex() != scene) {
      result.why = "the level was left";
      break;
    }
    // A panel that stops the game clock and is no result of the level would hold the run for ever.
    stoppedFrames = world.time().timeScale == 0.0f ? stoppedFrames + 1 : 0;
    // Only frames in a row count, since one with the clock running resets the counter to 0. The
    // 601st stopped frame ends the run, about 12 s of frames at the default step.
    if (stoppedFrames > maxStoppedFrames) {
      result.why = "the level stopped (its clock stands still) without a result";
      break;
    }
  }
  result.gameSeconds = world.time().time;
  if (const engine::SceneObject* truck = pilot.controls().truck()) {
    if (const auto* counter = truck->component<kit::CollisionCounter>()) result.crashes = counter->counted();
  }
  // A reason set inside the loop is kept. Otherwise the pilot gave up, or the time limit ended the
  // loop, and its status tells what it was doing then.
  if (!result.finished && result.why.empty())
    result.why = pilot.failed() ? pilot.status() : "out of time: " + pilot.status();
  // Runs while world and pilot are both still alive, so the callback sees the level as it ended.
  if (options.atEnd) options.atEnd(world);
  // The sink writes to lastError, which is declared after the world and so destroyed before it.
  // Taking the sink away keeps log lines from the world's own teardown off a dead string.
  world.log().setSink({});
  result.wallSeconds = wallTime();
  return result;
}

std::string resultLine(const DriveResult& result) {
  // Rounded up to whole seconds: a par of 24.3 is shown as 25.
  std::string par = result.par > 0.0f ? fmt::format(", par {:.0f} s", std::ceil(result.par)) : ", no par";
  if (result.crashes > 0) par += fmt::format(", {} crash{}", result.crashes, result.crashes > 1 ? "es" : "");
  if (result.finished)
    return fmt::format("{}: finished, game time {:.2f} s{}, wall time {:.2f} s", result.level.title(),
                       result.gameSeconds, par, result.wallSeconds);
  return fmt::format("{}: not finished ({}), game time {:.2f} s{}, wall time {:.2f} s", result.level.title(),
                     result.why, result.gameSeconds, par, result.wallSeconds);
}

std::string countLine(const std::vector<DriveResult>& results) {
  const auto finished =
      std::count_if(results.begin(), results.end(), [](const DriveResult& r) { return r.finished; });
  return fmt::format("{} finished, {} not finished", finished, static_cast<long>(results.size()) - finished);
}

std::vector<DriveResult> driveAll(const DriveOptions& options, const LinePrinter& print) {
  std::string error;
  const std::vector<DriveLevel> levels = levelsOf(options.scenesDir, error);
  std::vector<DriveResult> results;
  if (levels.empty()) {
    print("error: " + (error.empty() ? std::string("the build list holds no level to drive") : error));
    return results;
  }
  for (const DriveLevel& level : levels) {
    DriveOptions one = options;
    // One file name cannot serve a run of many levels, so none of them is recorded.
    one.recordFile.clear();
    results.push_back(driveLevel(level, one));
    print(resultLine(results.back()));
  }
  print(countLine(results));
  return results;
}

}  // namespace driver
