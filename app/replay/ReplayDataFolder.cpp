/*
 * Decides whether a folder may hold a replay's store, and marks it as one. The check only reads
 * the disk and has to come before the claim: once the marker is written, the check accepts the
 * folder whatever else it holds.
 */
#include "app/replay/ReplayDataFolder.h"

#include <fstream>
#include <system_error>

namespace replay {

namespace fs = std::filesystem;

std::string ReplayDataFolder::refusal(const fs::path& folder) {
  std::error_code error;
  // The link itself is examined, not its target, so a link to a folder is refused as not a folder.
  const fs::file_status status = fs::symlink_status(folder, error);
  if (!fs::exists(status)) return {};
  const std::string named = "--data-dir '" + folder.string() + "'";
  if (!fs::is_directory(status)) return named + " is not a folder";
  if (fs::is_regular_file(fs::symlink_status(folder / markerName, error))) return {};
  if (fs::is_empty(folder, error) && !error) return {};
  return named +
         " is not empty, and a replay never touches a store it did not make: name a new or empty "
         "folder";
}

bool ReplayDataFolder::claim(const fs::path& folder, std::string& error) {
  std::error_code made;
  fs::create_directories(folder, made);
  std::ofstream marker(folder / markerName, std::ios::trunc);
  marker
      << "This folder holds the store of a replay (truckgame --replay); the next replay starts it afresh.\n";
  if (!marker) {
    error = "cannot use --data-dir '" + folder.string() + "' for the replay's store";
    return false;
  }
  return true;
}

}  // namespace replay
