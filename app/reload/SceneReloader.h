#pragma once
// Live scene editing in the window: the running scene starts again from its file when that file or
// a template it uses changes on disk (within a second), or when the player presses F5. The store is
// left as it is. A file that fails its checks keeps the running scene; its error lines show at the
// top of the screen until the next good load.

#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/reload/SceneWatcher.h"

struct ImFont;

namespace engine {
class World;
}  // namespace engine

namespace app {

class SceneReloader {
 public:
  explicit SceneReloader(const std::filesystem::path& scenesFolder) : watcher_(scenesFolder) {}

  // Once a frame, between frames: reloads when asked (`byHand`) or when the files changed; true when
  // it reloaded (or tried to).
  bool frame(engine::World& world, double now, bool byHand);
  // Loads the running scene again now; false, keeping the errors to show, when its file fails.
  bool reload(engine::World& world);
  const std::vector<std::string>& errors() const { return errors_; }
  // The errors over everything else (call between ImGui::NewFrame and ImGui::Render).
  void draw(ImFont* font, const glm::vec2& screen) const;

 private:
  SceneWatcher watcher_;
  std::vector<std::string> errors_;
};

}  // namespace app
