#pragma once
// Headless runs of the driver: one level from its start until it is finished, cannot be finished or
// runs out of time, in a world of its own with a store in memory (a player's save is never touched);
// and every level of the build list in turn, one line each and a count at the end.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/driver/DriveLevels.h"

namespace engine {
class World;
}  // namespace engine

namespace driver {

struct DriveOptions {
  std::uint64_t seed = 0;
  std::filesystem::path scenesDir;  // holds build.json
  float frameSeconds = 0.02f;       // fixed frame step, game seconds
  double gameSecondsLimit = 900.0;  // a level not finished by then is not finished
  // Where one level's recording goes (docs/replays.md); empty: not recorded.
  std::filesystem::path recordFile;
  // Where the driver's doings go as they change, with the game clock and the truck's place; none:
  // nowhere.
  std::function<void(std::string_view line)> trace;
  // Called with the level's world before the level loads (the level chosen, the store fresh), and
  // once the run has ended (finished or not), before the world goes: a test looks at how the level
  // ended, or plays on from there. None: not called.
  std::function<void(engine::World& world)> beforeLevel;
  std::function<void(engine::World& world)> atEnd;
};

struct DriveResult {
  DriveLevel level;
  bool ran = false;  // false: the level could not be set up (`why` says so)
  bool finished = false;
  std::string why;  // what the driver was doing when it gave up, or why the level did not run
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  float par = 0.0f;  // the level's par time, 0 when it states none
  int crashes = 0;   // the truck's crashes, as the game counts them
};

using LinePrinter = std::function<void(std::string_view line)>;

DriveResult driveLevel(const DriveLevel& level, const DriveOptions& options);

// "Map One 3: finished, game time 21.40 s, par 25 s, wall time 0.04 s".
std::string resultLine(const DriveResult& result);
// "19 finished, 0 not finished".
std::string countLine(const std::vector<DriveResult>& results);

// Every level of the build list: one line each, then the count; the results, empty when the build
// list cannot be read (the error was printed).
std::vector<DriveResult> driveAll(const DriveOptions& options, const LinePrinter& print);

}  // namespace driver
