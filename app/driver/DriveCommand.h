#pragma once
// The executable's driver runs:
//
//   truckgame --headless --drive LEVEL [--level-index N] [--timed] [--seed N] [--scenes DIR] [--record FILE]
//             [--trace]
//   truckgame --headless --drive all [--seed N] [--scenes DIR]
//
// LEVEL is a scene of the build list by name or alias; --level-index picks a map's level (from 0),
// --timed the cargo level's countdown mode, --trace prints what the driver does as it goes. One line per
// level played; after `all`, a last line with the count. The exit status is 0 when every level played was
// finished, 1 when one was not, 2 for a bad command line.

#include <optional>
#include <string_view>

namespace driver {

// Runs what the command line asks when it asks for --drive; nothing otherwise (the caller goes on).
std::optional<int> runDriveCommand(int argc, char** argv, std::string_view defaultScenes);

}  // namespace driver
