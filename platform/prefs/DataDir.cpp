/*
 * Chooses the game's data folder from a fixed order of sources, reading variables through a
 * passed-in function.
 */
#include "platform/prefs/DataDir.h"

#include <cstdlib>

namespace prefs {

std::optional<std::string> processEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::filesystem::path resolveDataDir(std::string_view explicitDir, const EnvironmentLookup& environment) {
  if (!explicitDir.empty()) return std::filesystem::path(explicitDir);
  // Unset becomes empty, so the checks below treat both alike.
  const auto lookup = [&](const char* name) { return environment(name).value_or(std::string()); };
  if (std::string dir = lookup("TRUCKGAME_DATA_DIR"); !dir.empty()) return dir;
  // An empty or relative path is not absolute, so it falls through to HOME.
  if (std::filesystem::path xdg = lookup("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / "truckgame";
  if (std::string home = lookup("HOME"); !home.empty()) {
    return std::filesystem::path(home) / ".local" / "share" / "truckgame";
  }
  return {};
}

}  // namespace prefs
