#pragma once
// Where the game keeps its files on this machine.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace prefs {

// Reads one environment variable; empty when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// The process's own environment (the one place that calls getenv).
std::optional<std::string> processEnvironment(const char* name);

// The game's data folder. The first that is set and not empty wins: `explicitDir` (the command-line
// option), $TRUCKGAME_DATA_DIR, $XDG_DATA_HOME/truckgame (only when absolute, as XDG asks),
// $HOME/.local/share/truckgame. Empty when none is.
std::filesystem::path resolveDataDir(std::string_view explicitDir,
                                     const EnvironmentLookup& environment = processEnvironment);

// The preferences file inside a data folder.
inline constexpr std::string_view prefsFileName = "prefs.sqlite";

}  // namespace prefs
