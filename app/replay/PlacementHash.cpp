#include "app/replay/PlacementHash.h"

#include <cstring>

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/render/Persistence.h"

namespace replay {

namespace {

// One multiply-xorshift step per two floats: cheap enough to run after every frame.
inline std::uint64_t mix(std::uint64_t hash, std::uint64_t word) {
  hash ^= word;
  hash *= 0x9E3779B97F4A7C15ull;
  return hash ^ (hash >> 32);
}

inline std::uint64_t pair(float a, float b) {
  // The bits count, not the values: 0.0 and -0.0 give different words.
  std::uint32_t x;
  std::uint32_t y;
  std::memcpy(&x, &a, sizeof x);
  std::memcpy(&y, &b, sizeof y);
  return (static_cast<std::uint64_t>(x) << 32) | y;
}

// Hidden and never saved: an object the rendering made for itself (see render::persistenceOf). The
// component is known by its type, not by a cast: the hash looks at every component of every object
// each time, and a cast for each was most of what recording a run cost.
bool madeForTheRendering(const engine::SceneObject& object, const engine::ComponentType& persistence) {
  for (const auto& c : object.allComponents()) {
    if (&c->type() != &persistence || !c->isAlive()) continue;
    const auto& kept = static_cast<const render::ObjectPersistence&>(*c);
    return kept.hidden && kept.notSaved;
  }
  return false;
}

}  // namespace

std::uint64_t placementHash(engine::World& world) {
  const engine::ComponentType& persistence = engine::componentTypeOf<render::ObjectPersistence>();
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (const auto& object : world.objects()) {
    if (!object->isAlive() || madeForTheRendering(*object, persistence)) continue;
    const engine::Transform& t = object->transform();
    const glm::vec3& p = t.localPosition();
    const glm::quat& r = t.localRotation();
    const glm::vec3& s = t.localScale();
    hash = mix(hash, pair(p.x, p.y));
    hash = mix(hash, pair(p.z, r.x));
    hash = mix(hash, pair(r.y, r.z));
    hash = mix(hash, pair(r.w, s.x));
    hash = mix(hash, pair(s.y, s.z) ^ (object->ownActive() ? 1u : 0u));
  }
  return hash;
}

}  // namespace replay
