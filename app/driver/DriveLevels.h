#pragma once
// The levels of the build list the driver plays: every scene with the player's driving in it, each
// level of a map by its index, and the cargo level in both of its modes.

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class World;
}  // namespace engine

namespace driver {

struct DriveLevel {
  std::string scene;    // as the build list names it
  int levelIndex = -1;  // a map's level, as the level selection stores it; -1 for a scene of one level
  bool timed = false;   // the cargo level against its countdown
  std::vector<std::string> aliases;  // the scene's other names in the build list

  // "Map One 3", "Cargo Level (timed)", "drift".
  std::string title() const;
  // Stores what the level selection and the mode choice would have stored for it.
  void choose(engine::World& world) const;
};

// Every level of the build list in `scenesFolder`, in the list's order; empty with `error` when the
// list cannot be read.
std::vector<DriveLevel> levelsOf(const std::filesystem::path& scenesFolder, std::string& error);

}  // namespace driver
