/*
 * Draws random spawn points for the cargo and the target zone, each draw trying to avoid the point
 * last drawn for the other. Cargo pieces are fresh copies of a template, while the zone is one
 * object that is hidden, moved and shown again.
 */
#include "core/SpawnCargoRandom.h"

#include "platform/engine/World.h"

engine::Handle<SpawnCargoRandom> SpawnCargoRandom::Instance;

void SpawnCargoRandom::onCreate() {
  Instance = this;
  spawnCargo();
  if (finishPrefabs) finishPrefabs->object().setActive(false);
}

int SpawnCargoRandom::drawSpawnPoint(int avoid) {
  const int count = static_cast<int>(spawnPoints.size());
  int index = world().random().range(0, count);
  // One redraw only, so a list with a single point still ends. With four points and even draws,
  // the avoided one still comes up 1 time in 16. The list must not be empty; both callers check.
  if (index == avoid) index = world().random().range(0, count);
  return index;
}

void SpawnCargoRandom::spawnCargo() {
  // Nothing to place, and nothing to draw: an empty list would give an index past its end.
  if (spawnPoints.empty() || cargoPrefabs.empty()) return;
  spawnPointIndexC = drawSpawnPoint(spawnPointIndexF);
  const int prefab = world().random().range(0, static_cast<int>(cargoPrefabs.size()));
  const engine::Transform& point = *spawnPoints[static_cast<std::size_t>(spawnPointIndexC)];
  world().copyOf(*cargoPrefabs[static_cast<std::size_t>(prefab)], point.position(), point.rotation());
}

void SpawnCargoRandom::spawnFinish() {
  if (!finishPrefabs) {
    world().log().write("Please insert prefab 'targetForCargo'");
    return;
  }
  finishPrefabs->object().setActive(true);
  if (spawnPoints.empty()) return;  // shown where it stands
  spawnPointIndexF = drawSpawnPoint(spawnPointIndexC);
  // The zone takes only the point's position and keeps its own rotation, unlike a cargo piece.
  finishPrefabs->setPosition(spawnPoints[static_cast<std::size_t>(spawnPointIndexF)]->position());
}

void SpawnCargoRandom::describe(engine::TypeBuilder<SpawnCargoRandom>& t) {
  t.name("SpawnCargoRandom");
  t.about(
      "Places a cargo level's cargo pieces and target zone at random spawn points: a new piece at the start "
      "and after each delivery, the zone when a piece is first picked up.");
  t.field("spawnPoints", &SpawnCargoRandom::spawnPoints);
  t.field("cargoPrefabs", &SpawnCargoRandom::cargoPrefabs);
  t.field("finishPrefabs", &SpawnCargoRandom::finishPrefabs);
  t.action("spawnCargo", &SpawnCargoRandom::spawnCargo);
  t.action("spawnFinish", &SpawnCargoRandom::spawnFinish);
}
