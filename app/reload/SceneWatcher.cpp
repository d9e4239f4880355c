/*
 * Turns inotify's events into one answer per save. A look at the folder drains the waiting events
 * and notes whether one concerns the scene; a later look that finds no more reports the change.
 * Events for other scenes are dropped as they are read.
 */
#include "app/reload/SceneWatcher.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace app {

namespace {

constexpr std::uint32_t writes = IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE | IN_DELETE;

bool isJson(std::string_view name) {
  return name.size() > 5 && name.substr(name.size() - 5) == ".json";
}

}  // namespace

SceneWatcher::SceneWatcher(const std::filesystem::path& scenesFolder) {
  fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd_ < 0) return;
  sceneWatch_ = inotify_add_watch(fd_, scenesFolder.c_str(), writes);
  templateWatch_ = inotify_add_watch(fd_, (scenesFolder / "templates").c_str(), writes);
  // Only the scenes folder is required; without a templates folder the scene's own file is still
  // watched.
  if (sceneWatch_ < 0) {
    close(fd_);
    fd_ = -1;
  }
}

SceneWatcher::~SceneWatcher() {
  if (fd_ >= 0) close(fd_);
}

bool SceneWatcher::readEvents(const std::string& sceneFile) {
  const std::string own = std::filesystem::path(sceneFile).filename().string();
  bool relevant = false;
  alignas(inotify_event) std::array<char, 8192> buffer;
  for (;;) {
    ssize_t got = read(fd_, buffer.data(), buffer.size());
    if (got <= 0) return relevant;  // nothing more (EAGAIN), or the watch is gone
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
      // Records vary in length: the next one begins after the fixed part and the padded name.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      const std::string_view name = event->len ? std::string_view(event->name) : std::string_view();
      // The running scene's own file, or anything in templates/ that scenes include; another
      // scene's file leaves the running one alone.
      if (isJson(name) && (event->wd == templateWatch_ || (event->wd == sceneWatch_ && name == own)))
        relevant = true;
    }
  }
}

// A write seen at 10.00 returns false; the look at 10.25 finds nothing new, 0.25 s is past the
// settling time, and it returns true.
bool SceneWatcher::changed(double now, const std::string& sceneFile) {
  if (fd_ < 0 || now - lastLook_ < lookEvery) return false;
  lastLook_ = now;
  if (readEvents(sceneFile)) {
    pending_ = true;
    lastWrite_ = now;
    return false;
  }
  if (!pending_ || now - lastWrite_ < settle) return false;
  pending_ = false;
  return true;
}

}  // namespace app
