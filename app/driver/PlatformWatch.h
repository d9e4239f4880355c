#pragma once
// Watches the level's moving platforms (a lift, a bridge that rises) the way a player does: where
// each one is, which way it goes, and, from what it did before, how long it rests at the bottom. From
// that it tells when a platform will be down, level with the ground, so the truck can time its way
// over or onto it.

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "app/driver/PathPlanner.h"
#include "platform/engine/Handle.h"

class MovingPlatform;

namespace engine {
class World;
}  // namespace engine

namespace driver {

class PlatformWatch {
 public:
  struct Platform {
    engine::Handle<MovingPlatform> mover;
    GoalRegion ground;          // the ground the platform covers
    float low = 0.0f;           // its height at the bottom end
    float high = 0.0f;          // ... and at the top
    float speed = 0.0f;         // metres per second
    float height = 0.0f;        // now
    float moving = 0.0f;        // now: +1 rising, -1 sinking, 0 resting
    double restStarted = -1.0;  // game time the current rest began (-1: not resting, or not seen begin)
    double lastMoved = -1.0;    // game time it was last seen moving
    float restBelow = -1.0f;    // how long it rested at the bottom last time (-1: not seen yet)
    float restAbove = -1.0f;    // ... and at the top
    bool atBottom() const { return height - low < 0.05f; }
    bool atTop() const { return high - height < 0.05f; }
  };

  // Looks at every platform of the level; call once a frame.
  void update(const engine::World& world, double now);
  const std::vector<Platform>& platforms() const { return platforms_; }

  // The times (game clock) from and until which `platform` will be within `tolerance` of its bottom,
  // as far as can be told now: the current or the coming stay down; none while it is up or rising.
  std::optional<std::pair<double, double>> downBetween(const Platform& platform, double now,
                                                       float tolerance = 0.2f) const;

 private:
  std::vector<Platform> platforms_;
  double lastUpdate_ = -1.0;
};

}  // namespace driver
