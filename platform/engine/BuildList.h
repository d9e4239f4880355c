#pragma once
// The build list file (scenes/build.json): each scene's index, file and the names it loads by.
//
//   {"$schema": "build.schema.json",   // for editors; any name is taken
//    "scenes": [
//     {"index": 0, "name": "Menu", "file": "menu.json"},
//     {"index": 1, "name": "Garage", "file": "garage.json", "aliases": ["garage"]}
//   ]}

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/SceneManager.h"

namespace engine {

class ComponentRegistry;
class World;

// Reads a build list's text (`fileName` names it in messages); its scene files are looked for in
// `folder`. False with one message when the list is bad.
bool readBuildList(const ComponentRegistry& registry, std::string_view text,
                   const std::filesystem::path& folder, const std::string& fileName,
                   std::vector<SceneEntry>& entries, std::string& error);

// Reads the build list into the world's scene manager (scene files are read when each loads) and
// installs the registry's runtime. False, with one message naming the file, the place and what is
// wrong, when the list is bad; the world's build list is then left as it was.
bool loadBuildList(World& world, const ComponentRegistry& registry, const std::filesystem::path& buildFile,
                   std::string& error);

}  // namespace engine
