/*
 * Turns the command line into driver runs and an exit status. A first pass only looks for --drive,
 * so that other command lines are handed back untouched; a second pass fills the options and
 * refuses whatever it does not know. After that either driveAll plays the whole build list, or one
 * entry of levelsOf is matched by title, name or alias and given to driveLevel.
 */
#include "app/driver/DriveCommand.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "app/driver/DriveRun.h"

namespace driver {

namespace {

void printLine(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  // Flushed line by line, so progress shows at once even when the output goes to a pipe.
  std::fflush(stdout);
}

template <class T>
bool parseNumber(std::string_view text, T& out) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The number must use up the whole text: "12x" stops at the x and is refused. A value too large
  // for T comes back as an error, and so does a minus sign when T is unsigned, as it is for the
  // seed.
  return error == std::errc() && end == text.data() + text.size();
}

int refuse(const std::string& why) {
  std::fprintf(stderr,
               "truckgame: %s\n"
               "usage: truckgame --headless --drive LEVEL|all [--level-index N] [--timed] [--seed N] "
               "[--scenes DIR] [--record FILE] [--trace]\n",
               why.c_str());
  return 2;
}

}  // namespace

std::optional<int> runDriveCommand(int argc, char** argv, std::string_view defaultScenes) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  bool asked = false;
  for (std::string_view arg : args) asked = asked || arg == "--drive";
  if (!asked) return std::nullopt;

  DriveOptions options;
  options.scenesDir = std::string(defaultScenes);
  std::string levelName;
  DriveLevel chosen;
  bool indexGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--headless") continue;
    if (arg == "--timed") {
      chosen.timed = true;
      continue;
    }
    if (arg == "--trace") {
      options.trace = printLine;
      continue;
    }
    // The options from here on take a value, and an empty one counts as missing.
    if (i + 1 >= args.size() || args[i + 1].empty())
      return refuse("'" + std::string(arg) + "' needs a value");
    // Steps past the value, so the loop does not read it as the next option.
    const std::string_view value = args[++i];
    bool ok = true;
    if (arg == "--drive") {
      levelName = value;
    } else if (arg == "--level-index") {
      ok = parseNumber(value, chosen.levelIndex) && chosen.levelIndex >= 0;
      indexGiven = true;
    } else if (arg == "--seed") {
      ok = parseNumber(value, options.seed);
    } else if (arg == "--scenes") {
      options.scenesDir = std::string(value);
    } else if (arg == "--record") {
      options.recordFile = std::string(value);
    } else {
      return refuse("'" + std::string(arg) + "' does not go with --drive");
    }
    if (!ok) return refuse("bad option '" + std::string(arg) + " " + std::string(value) + "'");
  }

  if (levelName == "all") {
    if (indexGiven || chosen.timed || !options.recordFile.empty())
      return refuse("--drive all plays every level: --level-index, --timed and --record go with one level");
    const std::vector<DriveResult> results = driveAll(options, printLine);
    // No results means the build list gave no level; driveAll has already printed why.
    if (results.empty()) return 1;
    for (const DriveResult& result : results) {
      if (!result.finished) return 1;
    }
    return 0;
  }

  // The scene by its name or an alias, as the build list has it, and what it holds.
  std::string error;
  const std::vector<DriveLevel> levels = levelsOf(options.scenesDir, error);
  if (levels.empty()) {
    printLine("error: " + (error.empty() ? std::string("the build list holds no level to drive") : error));
    return 1;
  }
  const DriveLevel* match = nullptr;
  // A level by its title ("Map One 3", "Cargo Level (timed)"), or a scene with the options.
  for (const DriveLevel& level : levels) {
    // A title settles index and mode by itself: "Map One 3" is the entry with levelIndex 2. Where
    // the title is just the scene name, the second loop decides, because there the options count.
    if (level.title() == levelName && level.title() != level.scene) match = &level;
  }
  for (const DriveLevel& level : levels) {
    if (match) break;
    const bool named = level.scene == levelName || std::find(level.aliases.begin(), level.aliases.end(),
                                                             levelName) != level.aliases.end();
    // A map without an index: its first level, as a fresh store has it.
    const int index = indexGiven ? chosen.levelIndex : (level.levelIndex >= 0 ? 0 : -1);
    if (named && level.levelIndex == index && level.timed == chosen.timed) match = &level;
  }
  if (!match) {
    std::string known;
    for (const DriveLevel& level : levels) {
      // Names each scene once: a map appears through its level 0, and timed entries are left out
      // because their untimed twin is listed.
      if (level.levelIndex > 0 || level.timed) continue;
      known += (known.empty() ? "" : ", ") + level.scene;
    }
    return refuse("no level '" + levelName + "' to drive" +
                  (indexGiven || chosen.timed ? " with those options" : "") + " (the levels: " + known + ")");
  }
  const DriveResult result = driveLevel(*match, options);
  printLine(resultLine(result));
  return result.finished ? 0 : 1;
}

}  // namespace driver
