#pragma once
// The data folder a replay is given (`--replay FILE --data-dir DIR`), to look at its store afterwards.
// A replay never touches a store it did not make: the folder must not exist yet, be empty, or be one
// a replay made before (it holds the marker file), whose store the next replay starts afresh.

#include <filesystem>
#include <string>

namespace replay {

class ReplayDataFolder {
 public:
  static constexpr const char* markerName = "made-by-replay";

  // Why a replay may not keep its store in `folder`, or empty when it may.
  static std::string refusal(const std::filesystem::path& folder);
  // Makes the folder when missing and marks it as a replay's; false with `error` when it cannot.
  static bool claim(const std::filesystem::path& folder, std::string& error);
};

}  // namespace replay
