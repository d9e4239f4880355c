#pragma once
// The build list of scenes and the requests to load one. Loads happen at the end of the frame
// (see World::step); a request for a name or index that is not in the list logs one error line.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

// Builds a scene's objects into the world (called between the old scene's end and the new one's wake).
using SceneBuilder = std::function<void(World&)>;

// Where a scene comes from: code, or a file read and checked before the old scene goes away.
class SceneSource {
 public:
  virtual ~SceneSource() = default;
  // Reads and checks the scene. On failure returns an empty builder and says why in `error`.
  virtual SceneBuilder prepare(std::string& error) const = 0;
};

// A scene built by code (tests and small fixtures).
class CodeScene final : public SceneSource {
 public:
  explicit CodeScene(SceneBuilder builder) : builder_(std::move(builder)) {}
  SceneBuilder prepare(std::string&) const override { return builder_; }

 private:
  SceneBuilder builder_;
};

struct SceneEntry {
  std::string name;                  // the scene's own name (what activeSceneName() gives)
  std::vector<std::string> aliases;  // further names that load it, e.g. "garage" for "Garage"
  std::shared_ptr<const SceneSource> source;
};

class SceneManager {
 public:
  explicit SceneManager(World& world) : world_(world) {}

  void setBuildList(std::vector<SceneEntry> scenes) { scenes_ = std::move(scenes); }
  const std::vector<SceneEntry>& buildList() const { return scenes_; }
  int sceneCount() const { return static_cast<int>(scenes_.size()); }
  // Build index of a scene by its name or one of its aliases (exact, case included), or -1.
  int indexOf(std::string_view name) const;

  // Asks for a load at the end of the current frame; the last request of a frame wins.
  void loadScene(std::string_view name);
  void loadScene(int buildIndex);
  bool loadPending() const { return pending_ >= 0; }
  int pendingIndex() const { return pending_; }

  // The scene running now (-1 and "" before the first load).
  int activeSceneIndex() const { return active_; }
  const std::string& activeSceneName() const;

 private:
  friend class World;

  World& world_;
  std::vector<SceneEntry> scenes_;
  int active_ = -1;
  int pending_ = -1;
};

}  // namespace engine
