#pragma once
// The window's runs, recorded all the time into the data folder's runs/ (docs/replays.md), so that a
// run that went wrong comes with its recording: the run going on, or the one that ended last, is
// runs/last.rec; as a run starts, the one before is kept as run-<date>-<time>.rec, and the oldest go
// past the last few and past a size cap. A run's recording stops at its own cap. The stored key
// "RecordRuns" (0: off; missing: on) turns it off.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace prefs {
class PrefStore;
}

namespace replay {

class RunArchive {
 public:
  static constexpr int keptRuns = 5;                                // last.rec and the four before it
  static constexpr std::uint64_t runCap = std::uint64_t{64} << 20;  // what a replay reads
  static constexpr std::uint64_t folderCap = std::uint64_t{256} << 20;
  static constexpr std::string_view settingKey = "RecordRuns";
  static constexpr const char* lastName = "last.rec";

  // Whether the player lets the window's runs be recorded.
  static bool enabled(const prefs::PrefStore& store);
  // Makes room in `folder` (made when missing) for a new run: the last run renamed by the time it
  // was written, the oldest removed past keptRuns and past folderCap less a new run's cap. The path
  // to record the new run to, or empty with `error`.
  static std::filesystem::path prepare(const std::filesystem::path& folder, std::string& error);
};

}  // namespace replay
