#pragma once
// How objects and components leave a world: at once, at the end of the frame, or once a delay of
// game time has passed (asked again, the earliest time wins). An object goes with its children:
// every component is switched off first, then each hears onRemove, then its routines stop and every
// handle to it reads empty. The memory is freed when the world compacts, at the end of the frame.

#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Referable.h"

namespace engine {

class Component;
class SceneObject;
class World;

class Removals {
 public:
  explicit Removals(World& world) : world_(world) {}
  Removals(const Removals&) = delete;
  Removals& operator=(const Removals&) = delete;

  // Destroys at the end of this frame, or once `delaySeconds` of game time have passed.
  void destroyLater(Referable& target, float delaySeconds);
  // Destroys an object (with its children) or a component at once.
  void destroyNow(Referable& target);
  void destroyObject(SceneObject& object);
  // The delayed destroys that are due, then those asked this frame (and those their callbacks ask).
  void runDue();

 private:
  struct Delayed {
    Handle<Referable> target;
    double due = 0.0;
  };

  void destroyComponent(Component& component);

  World& world_;
  std::vector<Handle<Referable>> asked_;
  std::vector<Delayed> delayed_;
};

}  // namespace engine
