/*
 * Chooses the scenes folder from the executable's place on disk, which Linux gives as the link
 * /proc/self/exe.
 */
#include "app/launch/GameFiles.h"

#include <system_error>

namespace app {

std::filesystem::path scenesFolderFor(const std::filesystem::path& executable,
                                      const std::filesystem::path& sourceScenes) {
  // An unknown executable path, as runningExecutable() returns on failure, means the source tree.
  if (executable.empty()) return sourceScenes;
  const std::filesystem::path installed =
      executable.parent_path().parent_path() / "share" / "truckgame" / "scenes";
  std::error_code error;
  // With the error code, a failed lookup counts as not installed instead of throwing.
  if (executable.parent_path().filename() == "bin" &&
      std::filesystem::is_regular_file(installed / "build.json", error))
    return installed;
  return sourceScenes;
}

std::filesystem::path runningExecutable() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self;
}

}  // namespace app
