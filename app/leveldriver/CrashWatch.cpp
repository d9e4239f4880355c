/*
 * Compares the world's collision counter with the count from the last call, so several collisions
 * between two calls are reported as one crash.
 */
#include "app/leveldriver/CrashWatch.h"

#include "platform/engine/World.h"

namespace app {

bool CrashWatch::crashed(const engine::World& world) {
  kit::CollisionCounter* counter = world.findFirst<kit::CollisionCounter>();
  if (!counter) {
    counter_.reset();
    return false;
  }
  // A different counter has its own total, so comparing it with the old one could report a false
  // crash.
  if (counter_.get() != counter) {
    counter_ = counter;
    seen_ = counter->counted();
    return false;
  }
  const bool more = counter->counted() > seen_;
  seen_ = counter->counted();
  return more;
}

}  // namespace app
