#pragma once
// Watches the scenes folder for the running scene's file and the files scenes include (templates),
// so a level builder's save shows in the window within a second. Linux's inotify reports the
// changes; the folder is looked at a few times a second, one system call when nothing changed. An
// editor's save (often several writes, or a new file renamed over the old) counts once, when the
// writes have settled. Where inotify cannot be had the watcher stays quiet and F5 still reloads.

#include <filesystem>
#include <string>

namespace app {

class SceneWatcher {
 public:
  explicit SceneWatcher(const std::filesystem::path& scenesFolder);
  SceneWatcher(const SceneWatcher&) = delete;
  SceneWatcher& operator=(const SceneWatcher&) = delete;
  ~SceneWatcher();

  bool watching() const { return fd_ >= 0; }
  // True once when a file that `sceneFile` (relative to the scenes folder) is built from has changed
  // and nothing has been written for a moment. `now` is any steady clock in seconds.
  bool changed(double now, const std::string& sceneFile);

 private:
  // Drains the events that came; true when one concerns the scene.
  bool readEvents(const std::string& sceneFile);

  static constexpr double lookEvery = 0.25;  // seconds between looks at the folder
  static constexpr double settle = 0.15;     // seconds without a write before a change counts

  int fd_ = -1;
  int sceneWatch_ = -1;     // the scenes folder
  int templateWatch_ = -1;  // its templates folder
  double lastLook_ = -1.0e9;
  double lastWrite_ = 0.0;
  bool pending_ = false;
};

}  // namespace app
