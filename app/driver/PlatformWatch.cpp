#include "app/driver/PlatformWatch.h"

#include <algorithm>
#include <cmath>

#include "app/driver/LevelObjects.h"
#include "driving/MovingPlatform.h"
#include "platform/engine/World.h"

namespace driver {

namespace {

constexpr float unknownRest = 1.0f;  // seconds a platform is taken to rest before it was seen to
constexpr double stillFor = 0.1;     // seconds without a move that make a rest

}  // namespace

void PlatformWatch::update(const engine::World& world, double now) {
  if (now == lastUpdate_) return;
  const double elapsed = lastUpdate_ < 0.0 ? 0.0 : now - lastUpdate_;
  lastUpdate_ = now;
  std::vector<Platform> seen;
  for (MovingPlatform* mover : world.findAll<MovingPlatform>()) {
    const engine::Transform* moved = mover->platform.get();
    if (!moved || !mover->startPos || !mover->endPos) continue;
    auto known = std::find_if(platforms_.begin(), platforms_.end(),
                              [mover](const Platform& p) { return p.mover.get() == mover; });
    Platform p = known != platforms_.end() ? *known : Platform{};
    const float height = moved->position().y;
    const bool fresh = known == platforms_.end();
    if (fresh) {
      p.mover = mover;
      p.low = std::min(mover->startPos->position().y, mover->endPos->position().y);
      p.high = std::max(mover->startPos->position().y, mover->endPos->position().y);
      p.speed = mover->platformSpeed;
      p.height = height;
      // A platform at an end when the level starts has just begun its rest there.
      if (p.atBottom() || p.atTop()) p.restStarted = now <= 0.5 ? 0.0 : -1.0;
    }
    if (std::optional<GoalRegion> region = regionOf(moved->object(), 0.0f)) p.ground = *region;
    const float change = height - p.height;
    // A frame without a physics step moves nothing: a rest is a while without moving.
    float moving = p.moving;
    if (elapsed > 0.0 && std::abs(change) > 1e-4f) {
      moving = change > 0.0f ? 1.0f : -1.0f;
      p.lastMoved = now;
    } else if (p.lastMoved < 0.0 || now - p.lastMoved > stillFor) {
      moving = 0.0f;
    }
    if (!fresh) {
      if (moving == 0.0f && p.moving != 0.0f) p.restStarted = p.lastMoved;
      if (moving != 0.0f && p.moving == 0.0f && p.restStarted >= 0.0) {
        // A rest ended: how long it was.
        const float rest = static_cast<float>(now - p.restStarted);
        if (p.atBottom()) p.restBelow = rest;
        if (p.atTop()) p.restAbove = rest;
        p.restStarted = -1.0;
      }
      p.moving = moving;
    }
    p.height = height;
    seen.push_back(p);
  }
  platforms_ = std::move(seen);
}

std::optional<std::pair<double, double>> PlatformWatch::downBetween(const Platform& p, double now,
                                                                    float tolerance) const {
  const float speed = std::max(p.speed, 0.05f);
  const float rest = p.restBelow >= 0.0f ? p.restBelow : unknownRest;
  // After leaving the bottom it takes this long to rise past the tolerance.
  const double rising = tolerance / speed;
  if (p.moving == 0.0f && p.atBottom()) {
    const double since = p.restStarted >= 0.0 ? now - p.restStarted : rest;
    return std::pair{now, now + std::max(0.0, rest - since) + rising};
  }
  if (p.moving < 0.0f) {
    const double landing = now + (p.height - p.low) / speed;
    return std::pair{landing - rising, landing + rest + rising};
  }
  if (p.moving > 0.0f && p.height - p.low < tolerance)
    return std::pair{now, now + (p.low + tolerance - p.height) / speed};
  // Up or on its way up: down again after its rest at the top and the way down.
  const float restAbove = p.restAbove >= 0.0f ? p.restAbove : unknownRest;
  double descent = 0.0;
  if (p.moving > 0.0f) {
    descent = now + (p.high - p.height) / speed + restAbove;
  } else if (p.moving == 0.0f && p.atTop() && p.restStarted >= 0.0) {
    descent = std::max(now, p.restStarted + restAbove);
  } else {
    return std::nullopt;
  }
  const double landing = descent + (p.high - p.low) / speed;
  return std::pair{landing - rising, landing + rest + rising};
}

}  // namespace driver
