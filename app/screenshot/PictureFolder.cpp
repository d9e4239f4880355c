/*
 * Decides where a screenshot is written, using an environment lookup passed in by the caller and,
 * for the folder, the desktop's user-dirs.dirs file. picturesFolder() tries the configured folder
 * first and falls back to one under the home folder; screenshotFile() then picks a name not yet
 * taken there. Neither creates anything on disk.
 */
#include "app/screenshot/PictureFolder.h"

#include <fstream>
#include <string_view>
#include <system_error>

namespace app {

namespace {

std::optional<std::string> set(const Environment& environment, const char* name) {
  std::optional<std::string> value = environment(name);
  // An empty variable counts as unset, which also lets picturesFolder() call front() on the value.
  if (value && value->empty()) value.reset();
  return value;
}

// XDG_PICTURES_DIR="$HOME/Pictures" from user-dirs.dirs, with $HOME put in; nothing when the file
// does not say, or says something other than an absolute or $HOME-relative path.
std::optional<std::filesystem::path> userDirsPictures(const std::filesystem::path& file,
                                                      const std::string& home) {
  std::ifstream in(file);
  std::optional<std::filesystem::path> found;
  for (std::string line; std::getline(in, line);) {
    constexpr std::string_view key = "XDG_PICTURES_DIR=\"";
    if (line.rfind(key, 0) != 0) continue;
    const std::size_t end = line.find('"', key.size());
    if (end == std::string::npos) continue;
    std::string value = line.substr(key.size(), end - key.size());
    if (value.rfind("$HOME", 0) == 0) {
      // "$HOME" is five characters, so "$HOME/Pictures" leaves "/Pictures" to go after the home
      // folder.
      value = home + value.substr(5);
    } else if (value.empty() || value.front() != '/') {
      continue;
    }
    // There is no break: when several lines are usable, the last one wins.
    found = std::filesystem::path(value).lexically_normal();
  }
  return found;
}

}  // namespace

std::filesystem::path picturesFolder(const Environment& environment) {
  const std::optional<std::string> home = set(environment, "HOME");
  std::filesystem::path config;
  if (std::optional<std::string> xdg = set(environment, "XDG_CONFIG_HOME"); xdg && xdg->front() == '/') {
    config = *xdg;
  } else if (home) {
    config = std::filesystem::path(*home) / ".config";
  }
  if (!config.empty()) {
    if (auto pictures = userDirsPictures(config / "user-dirs.dirs", home.value_or(""))) {
      // user-dirs.dirs says the home folder itself where the player has no pictures folder.
      const auto folder = [](const std::filesystem::path& p) { return (p / "").lexically_normal(); };
      // Joining an empty name adds a trailing slash, so "/home/me" and "/home/me/" compare as
      // equal.
      if (!home || folder(*pictures) != folder(*home)) return *pictures;
    }
  }
  return home ? std::filesystem::path(*home) / "Pictures" : std::filesystem::path();
}

std::filesystem::path screenshotFile(const std::filesystem::path& folder, const std::tm& when) {
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H-%M-%S", &when);
  const std::string base = std::string("truckgame ") + stamp;
  std::filesystem::path file = folder / (base + ".png");
  std::error_code error;
  // If the check itself fails, exists() gives false and the loop ends with the current name.
  for (int n = 2; std::filesystem::exists(file, error); ++n)
    file = folder / (base + " " + std::to_string(n) + ".png");
  return file;
}

}  // namespace app
