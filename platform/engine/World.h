#pragma once
// The world: the live scene's objects, the frame loop, the clocks and the engine's services.
// Tests make a fresh one per test.
//
// One frame (step) runs, in order:
//  1. input is sampled (backends)
//  2. start steps of components enabled since the last frame
//  3. physics steps: per-physics-step callbacks, then the simulation and its trigger events
//  4. queues handed to the main loop are drained, then the per-frame steps run
//  5. routines waiting for the next frame, seconds or a condition resume
//  6. late per-frame steps
//  7. rendering (the before-drawn callbacks for each camera)
//  8. routines waiting for the end of the frame resume
//  9. delayed destroys that are due, then the destroys asked this frame
// 10. a scene load asked during the frame happens

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Backend.h"
#include "platform/engine/Component.h"
#include "platform/engine/LiveList.h"
#include "platform/engine/Log.h"
#include "platform/engine/NumberFormat.h"
#include "platform/engine/ObjectCopier.h"
#include "platform/engine/QualityLevels.h"
#include "platform/engine/Random.h"
#include "platform/engine/Removals.h"
#include "platform/engine/RoutineQueue.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/prefs/PrefStore.h"

namespace engine {

struct WorldOptions {
  std::filesystem::path prefsFile;  // empty: the store lives in memory only
  std::uint64_t seed = 0;           // seed of the random source
};

class World {
 public:
  // The store's lines (what it found wrong) go to the log and, when `storeLines` is given, there too:
  // a headless run of the executable puts them on standard error, where its log does not go.
  explicit World(WorldOptions options = {}, prefs::PrefErrorSink storeLines = {});
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // --- Objects -----------------------------------------------------------------------------------
  // A new object in the live scene (under `parent` when given; under a template it is part of it).
  SceneObject& createObject(std::string name, Transform* parent = nullptr);
  // A new template: kept outside the live scene, never runs, only copied.
  SceneObject& createTemplate(std::string name);
  // A copy of `original` and its children in the live scene, placed at a world position and rotation.
  SceneObject& copyOf(const SceneObject& original, const glm::vec3& position, const glm::quat& rotation,
                      Transform* parent = nullptr);
  // A copy keeping the original's local placement.
  SceneObject& copyOf(const SceneObject& original, Transform* parent = nullptr);
  // Copies the template's components and children onto an object of the live scene, which keeps its
  // own name, tag, placement and components: a level's truck object becomes the chosen truck and
  // keeps what the level gave it. References inside the template point at the object and its new
  // children.
  void copyOnto(const SceneObject& original, SceneObject& target);
  // Destroys at the end of this frame, or once `delaySeconds` of game time have passed; asked again,
  // the earliest time wins.
  void destroy(Referable& target, float delaySeconds = 0.0f);
  // Destroys at once: callbacks run now and every handle reads empty from now on.
  void destroyNow(Referable& target);
  // Keeps the object (a root object) alive across scene loads.
  void keepAcrossLoads(SceneObject& object);
  // Runs after a copy is made so the copy's references point into the copy (set by the registry).
  void setCloneFixup(ObjectCopier::Fixup fixup) { copier_.setFixup(std::move(fixup)); }

  // --- Lookups -----------------------------------------------------------------------------------
  // The first object active in the hierarchy that carries `tag`, or nullptr.
  SceneObject* findTagged(std::string_view tag) const;
  std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
  // The first active object with this name, or with this path of names from a root ("a/b/c").
  SceneObject* find(std::string_view nameOrPath) const;
  // The first enabled component of type T on an object active in the hierarchy, or nullptr; and all
  // of them. A disabled component (a guide light switched off) is not "the one in the scene".
  template <class T>
  T* findFirst() const {
    for (const auto& object : objects_) {
      if (!object->isAlive() || !object->effectiveActive()) continue;
      for (T* c : object->components<T>()) {
        if (c->enabled()) return c;
      }
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> findAll() const {
    std::vector<T*> found;
    for (const auto& object : objects_) {
      if (!object->isAlive() || !object->effectiveActive()) continue;
      for (T* c : object->components<T>()) {
        if (c->enabled()) found.push_back(c);
      }
    }
    return found;
  }
  // Adds to `out` the live components of type T (or derived from it) that `keep` accepts, in the
  // order findAll gives. From the first call for a type on, the world keeps a list of that type's
  // live components as they are enabled and disabled, so a call costs nothing for the rest of the
  // scene and no type test. `out` is a copy: callbacks run while walking it may change the scene.
  template <class T, class Keep>
  void findLive(std::vector<T*>& out, Keep&& keep) const {
    for (Component* c : liveList(typeid(T), &isA<T>).walk()) {
      if (!c->live_) continue;
      T* member = static_cast<T*>(c);
      if (keep(*member)) out.push_back(member);
    }
  }
  template <class T>
  void findLive(std::vector<T*>& out) const {
    findLive(out, [](const T&) { return true; });
  }
  // The component findFirst<T> gives, from the type's live list (see findLive): for look-ups made
  // every frame, which then cost nothing for the rest of the scene.
  template <class T>
  T* findFirstLive() const {
    for (Component* c : liveList(typeid(T), &isA<T>).walk()) {
      if (c->live_) return static_cast<T*>(c);
    }
    return nullptr;
  }
  // Every live object of the scene (and survivors), in creation order; destroyed ones are skipped
  // by isAlive() until the end of the frame.
  const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

  // --- Frame and time ----------------------------------------------------------------------------
  // Runs one frame of `frameSeconds` real time (scaled by the time scale for the game clock).
  void step(float frameSeconds);
  // Moves the real-time clock on without running a frame (the app was away, say).
  void advanceRealTime(double seconds) { time_.realTime += seconds; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  // Loads a scene right now (start-up and tests); false, with a logged error, when it cannot be built.
  bool loadSceneNow(int buildIndex);
  bool loadSceneNow(std::string_view name);

  // --- Services ----------------------------------------------------------------------------------
  SceneManager& scenes() { return scenes_; }
  prefs::PrefStore& prefs() { return *prefs_; }
  Log& log() { return log_; }
  Random& random() { return random_; }
  Application& application() { return application_; }
  QualityLevels& quality() { return quality_; }
  const QualityLevels& quality() const { return quality_; }
  NumberFormat& numberFormat() { return numberFormat_; }

  // --- Backends --------------------------------------------------------------------------------
  // Adds a backend; it takes part in every frame from the next one on. Refused (std::logic_error)
  // while a frame runs, since the frame walks the list, and for a second one of the same type.
  template <class T>
  T& install(std::unique_ptr<T> backend) {
    if (inFrame_) throw std::logic_error("a backend cannot be installed while a frame runs");
    if (tryOf<T>()) refuseSecond(typeid(T));
    T& installed = *backend;
    backends_.push_back(std::move(backend));
    return installed;
  }
  // The installed backend of type T; throws std::logic_error when there is none (the game's worlds
  // get theirs from installGameBackends, a test installs what it uses).
  template <class T>
  T& of() const {
    if (T* found = tryOf<T>()) return *found;
    missingBackend(typeid(T));
  }
  // The same for a backend a world may run without (the draw lists of a headless run), or nullptr.
  template <class T>
  T* tryOf() const {
    for (const auto& s : backends_) {
      if (auto* match = dynamic_cast<T*>(s.get())) return match;
    }
    return nullptr;
  }

  // --- Called by the platform --------------------------------------------------------------------
  // Contact callbacks (onTriggerBegin/Touch/End, onCollisionBegin) to the live components of `receiver`.
  void sendContact(Callback phase, SceneObject& receiver, Collider& other);
  // Some live component overrides onCollisionBegin: only then does the physics look for collisions.
  bool hasCollisionListeners() const { return collisionListeners_ > 0; }
  // The before-drawn callback to the live components of `object`, with `camera` as the current camera.
  void sendBeforeDrawn(SceneObject& object);
  void setCurrentCamera(Component* camera) {
    if (currentCamera_.get() != camera) currentCamera_ = Handle<Component>(camera);
  }
  Component* currentCamera() const { return currentCamera_.get(); }
  void sendAppPause(bool paused);

 private:
  friend class SceneObject;
  friend class Component;
  friend class Transform;
  friend class ObjectCopier;
  friend class Removals;

  [[noreturn]] static void missingBackend(const std::type_info& type);
  [[noreturn]] static void refuseSecond(const std::type_info& type);
  void attach(SceneObject& object, std::unique_ptr<Component> component, const ComponentType& type);
  SceneObject& newObject(std::string name, Transform* parent, bool asTemplate);
  void setActive(SceneObject& object, bool active);
  void refreshActive(SceneObject& object, std::vector<SceneObject*>& woke, std::vector<SceneObject*>& slept);
  void setEnabled(Component& component, bool enabled);
  void wake(Component& component);
  void enable(Component& component);
  void disable(Component& component);
  // Counts the component on its object (and the world) as a listener of collisions or triggers.
  void countContactListener(Component& component, int change);
  template <class T>
  static bool isA(const Component& component) {
    return dynamic_cast<const T*>(&component) != nullptr;
  }
  // The live list of `type`, started (and filled from the scene) on first use.
  LiveList& liveList(const std::type_info& type, LiveList::Test test) const;
  // The live lists a component of this type belongs in (bits as LiveList::bit).
  std::uint32_t liveListsOf(const Component& component);

  // Waking is held back while a scene or a copy is being put together, then done in two passes.
  void beginAssembly() { ++assemblyDepth_; }
  void endAssembly();

  void runStarts();
  void runPhysics(float scaledSeconds);
  template <class Fn>
  void dispatch(std::vector<Component*>& list, Callback callback, Fn&& call);
  // Frees what was destroyed, once nothing walks the lists that held it.
  void compact();

  bool buildScene(int buildIndex);
  void unloadScene();

  Time time_;
  Log log_;
  std::unique_ptr<prefs::PrefStore> prefs_;
  Random random_;
  QualityLevels quality_;
  NumberFormat numberFormat_;
  SceneManager scenes_;
  Application application_;
  std::vector<std::unique_ptr<Backend>> backends_;

  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<std::unique_ptr<SceneObject>> templates_;
  std::vector<std::unique_ptr<SceneObject>> graveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  std::vector<Component*> frameSteps_;
  std::vector<Component*> lateFrameSteps_;
  std::vector<Component*> physicsSteps_;
  std::vector<Component*> pauseListeners_;
  std::vector<Component*> pendingStarts_;
  std::vector<Component*> assembled_;
  // Lookups keep them: they start on the first look-up of their type and settle as they are walked.
  mutable std::vector<std::unique_ptr<LiveList>> liveLists_;
  mutable std::unordered_map<const ComponentType*, std::uint32_t> liveListsByType_;
  int assemblyDepth_ = 0;
  int collisionListeners_ = 0;  // live components that override onCollisionBegin
  bool needsCompaction_ = false;
  bool inFrame_ = false;

  // The parts the world hands work to: its routines, the copies of objects and the removals.
  RoutineQueue routines_{time_, inFrame_, log_};
  ObjectCopier copier_{*this};
  Removals removals_{*this};
  Handle<Component> currentCamera_;
  int nextId_ = -1;
};

}  // namespace engine
