#pragma once
// Tells the window when the truck has crashed since it last looked: the truck's collision counter
// (platform/kit/CollisionCounter) counted one more. A counter seen for the first time (a new scene, a
// new truck) only sets where counting starts.

#include "platform/engine/Handle.h"
#include "platform/kit/CollisionCounter.h"

namespace engine {
class World;
}  // namespace engine

namespace app {

class CrashWatch {
 public:
  bool crashed(const engine::World& world);

 private:
  engine::Handle<kit::CollisionCounter> counter_;
  int seen_ = 0;
};

}  // namespace app
