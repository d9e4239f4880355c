#pragma once
// A fresh folder under the system's temporary folder, removed with what is in it when the object
// goes: the store of a run that must never touch a player's save (the demo, a replay).

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

namespace replay {

class TemporaryFolder {
 public:
  // `label` names the folder ("truckgame-<label>-..."); path() is empty when none could be made.
  explicit TemporaryFolder(const std::string& label) {
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) return;
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
      std::filesystem::path candidate =
          base / ("truckgame-" + label + "-" + std::to_string(stamp) + "-" + std::to_string(attempt));
      if (std::filesystem::create_directory(candidate, error) && !error) path_ = candidate;
    }
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    std::error_code error;
    if (!path_.empty()) std::filesystem::remove_all(path_, error);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace replay
