#pragma once
// Where the game's own files are: the scenes with their build list, templates, models and the texts
// of each language. An installed game keeps them in share/truckgame/scenes beside the bin/ folder of
// its executable, wherever the package put that prefix (/usr, /usr/local, a temporary root); a game
// run from its build folder reads the source tree's scenes/ folder, so an edit there shows at once.

#include <filesystem>

namespace app {

// The installed folder when `executable` sits in an installed prefix that holds one (it has its
// build list), otherwise `sourceScenes`.
std::filesystem::path scenesFolderFor(const std::filesystem::path& executable,
                                      const std::filesystem::path& sourceScenes);

// The running program's own file (empty where the system does not say).
std::filesystem::path runningExecutable();

}  // namespace app
