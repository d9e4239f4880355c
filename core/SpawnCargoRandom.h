#pragma once
// Places the cargo pieces and the target zone of a cargo level at random spawn points: a new piece
// when the level starts and after each delivery, the zone when a piece is first picked up. Other
// components reach it through Instance.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeBuilder.h"

class SpawnCargoRandom : public engine::Component {
 public:
  // The spawner of the running level (the last one created).
  static engine::Handle<SpawnCargoRandom> Instance;

  std::vector<engine::Handle<engine::Transform>> spawnPoints;
  std::vector<engine::Handle<engine::SceneObject>> cargoPrefabs;  // templates
  engine::Handle<engine::Transform> finishPrefabs;                // the target zone, moved and re-shown

  // Publishes Instance, places the first piece and hides the zone.
  void onCreate() override;

  // A copy of a random cargo template at a random spawn point (preferring one the zone is not at).
  void spawnCargo();
  // Shows the zone at a random spawn point (preferring one the current piece is not at).
  void spawnFinish();

  int cargoSpawnPoint() const { return spawnPointIndexC; }
  int finishSpawnPoint() const { return spawnPointIndexF; }

  static void describe(engine::TypeBuilder<SpawnCargoRandom>& t);

 private:
  // A spawn point other than `avoid` if a second draw gives one; the second draw is kept as it comes.
  int drawSpawnPoint(int avoid);

  int spawnPointIndexC = 0;
  int spawnPointIndexF = 0;
};
