#pragma once
// Where a player's screenshot (F12) goes: the pictures folder of the desktop's user directories
// (XDG_PICTURES_DIR in $XDG_CONFIG_HOME/user-dirs.dirs, ~/.config/user-dirs.dirs when that is unset),
// else ~/Pictures; named after the date and time it was taken, so the pictures sort by time and a
// second one in the same second gets a number of its own.

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace app {

// Reads one environment variable; nothing when it is not set.
using Environment = std::function<std::optional<std::string>(const char* name)>;

// The pictures folder (not made here); empty when neither it nor the home folder is known.
std::filesystem::path picturesFolder(const Environment& environment);

// "truckgame 2024-06-01 14-30-05.png" in `folder` for the local time `when`; with " 2", " 3" ...
// before the extension while a file of that name is there.
std::filesystem::path screenshotFile(const std::filesystem::path& folder, const std::tm& when);

}  // namespace app
