/*
 * Makes way for a new recording by shuffling files in one folder, with no state kept between
 * calls. prepare() must run before the new file is opened: it first moves the previous last.rec to
 * a dated name, then walks the dated files from newest to oldest and deletes what exceeds the
 * limits. Only a missing folder is reported; a rename or removal that fails is passed over, so a
 * run can still start.
 */
#include "app/replay/RunArchive.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "platform/prefs/PrefStore.h"

namespace replay {

namespace fs = std::filesystem;

namespace {

// "run-20270104-103012.rec" from the time the file was last written.
std::string keptName(const fs::path& file) {
  std::error_code error;
  const auto written = fs::last_write_time(file, error);
  // The file clock's epoch is up to the library, so the time goes through the system clock before
  // gmtime_r. UTC keeps the names in order when local time jumps.
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
      std::chrono::file_clock::to_sys(error ? fs::file_time_type::clock::now() : written).time_since_epoch());
  const std::time_t time = static_cast<std::time_t>(seconds.count());
  std::tm parts{};
  gmtime_r(&time, &parts);
  return fmt::format("run-{:04}{:02}{:02}-{:02}{:02}{:02}", parts.tm_year + 1900, parts.tm_mon + 1,
                     parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
}

bool isKeptRun(const fs::directory_entry& entry) {
  const std::string name = entry.path().filename().string();
  std::error_code error;
  return name.rfind("run-", 0) == 0 && entry.path().extension() == ".rec" &&
         fs::is_regular_file(fs::symlink_status(entry.path(), error));
}

}  // namespace

bool RunArchive::enabled(const prefs::PrefStore& store) {
  return store.getInt(settingKey, 1) != 0;
}

fs::path RunArchive::prepare(const fs::path& folder, std::string& error) {
  std::error_code failed;
  fs::create_directories(folder, failed);
  if (!fs::is_directory(folder, failed)) {
    error = fmt::format("cannot make the runs folder '{}'", folder.string());
    return {};
  }
  const fs::path last = folder / lastName;
  if (fs::is_regular_file(fs::symlink_status(last, failed))) {
    const std::string stamp = keptName(last);
    fs::path kept = folder / (stamp + ".rec");
    // A second run written in the same second gets "-2", a third "-3".
    for (int n = 2; fs::exists(fs::symlink_status(kept, failed)); ++n)
      kept = folder / fmt::format("{}-{}.rec", stamp, n);
    fs::rename(last, kept, failed);
  }
  // Newest first: the names sort by time.
  std::vector<fs::path> kept;
  for (const auto& entry : fs::directory_iterator(folder, failed))
    if (isKeptRun(entry)) kept.push_back(entry.path());
  std::sort(kept.begin(), kept.end(), std::greater<>());
  std::uint64_t total = 0;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const std::uint64_t size = fs::file_size(kept[i], failed);
    // The new run counts as one of the five, so four older ones stay at most. Its 64 MiB are
    // reserved too: with 150 MiB already kept, a 40 MiB file fits (254), a 50 MiB one goes (264).
    const bool room = i + 1 < static_cast<std::size_t>(keptRuns) && total + size + runCap <= folderCap;
    if (room) {
      total += size;
    } else {
      fs::remove(kept[i], failed);
    }
  }
  return last;
}

}  // namespace replay
