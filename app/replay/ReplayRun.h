#pragma once
// A recording played headless from start to end, as `truckgame --replay FILE` does without a window:
// a world of the recording's seed with a store of its own (a fresh temporary folder unless a data
// folder is given), the game's console, and the window's keyboard driving done again as recorded.

#include <filesystem>

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/replay/Replayer.h"
#include "platform/prefs/PrefValue.h"

namespace replay {

struct ReplayRunOptions {
  std::filesystem::path recording;
  std::filesystem::path scenesDir;     // holds build.json
  std::filesystem::path dataDir;       // empty: a temporary folder, removed at the end
  bool strict = false;                 // stop at the first difference (and at scene files that differ)
  glm::vec2 screen{1280.0f, 720.0f};   // the window's size the level's driving sees
  std::filesystem::path captureAudio;  // where the run's sound goes (a WAV file); empty: none
};

struct ReplayRunResult {
  bool ran = false;  // false: the recording or the game could not be set up (the error was printed)
  bool filesDiffer = false;
  ReplayResult replay;
  std::vector<std::pair<std::string, prefs::PrefValue>> store;  // the store at the end
  std::vector<std::string> log;                                 // the game's log (its last lines)
};

// Plays the recording; the console's output and the game's log go to `print`, the last line is
// the summary.
ReplayRunResult playRecording(const ReplayRunOptions& options,
                              const std::function<void(std::string_view)>& print);

}  // namespace replay
