/*
 * Turns a scene name or build index into a pending index and reports the active scene's name; no
 * load runs here. Both loadScene() overloads return before writing pending_ when they reject a
 * request, so an earlier valid request stays in place.
 */
#include "platform/engine/SceneManager.h"

#include <fmt/format.h>

#include "platform/engine/World.h"

namespace engine {

int SceneManager::indexOf(std::string_view name) const {
  for (std::size_t i = 0; i < scenes_.size(); ++i) {
    // An entry's aliases are tried before the next entry's name, so an earlier alias beats a later
    // scene's own name.
    if (scenes_[i].name == name) return static_cast<int>(i);
    for (const std::string& alias : scenes_[i].aliases) {
      if (alias == name) return static_cast<int>(i);
    }
  }
  return -1;
}

void SceneManager::loadScene(std::string_view name) {
  int index = indexOf(name);
  if (index < 0) {
    world_.log().error(fmt::format("no scene named '{}' in the build list", name));
    return;
  }
  pending_ = index;
}

void SceneManager::loadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= sceneCount()) {
    world_.log().error(
        fmt::format("no scene at build index {} (the build list has {})", buildIndex, sceneCount()));
    return;
  }
  pending_ = buildIndex;
}

const std::string& SceneManager::activeSceneName() const {
  static const std::string none;
  // The result is a reference, so the empty case needs a string that outlives the call.
  return active_ >= 0 ? scenes_[static_cast<std::size_t>(active_)].name : none;
}

}  // namespace engine
