/*
 * Steps through a list of gates by index. Starting hides them all; each NextCheckpoint then moves
 * the index, hides every gate again and shows the one it landed on. LapGhost follows the route by
 * watching currentCheckpoint, so the index moves on even when there is no gate to show.
 */
#include "driving/CheckpointManager.h"

#include <climits>
#include <cstddef>

#include "platform/engine/World.h"

void CheckpointManager::onStart() {
  // Nothing is shown until the first advance, which increments first: a start value of -1 shows
  // index 0, a start value of 0 shows index 1.
  hideAll();
  if (!fLight) fLight = world().findFirst<kit::GuideLight>();
}

void CheckpointManager::NextCheckpoint() {
  // Stops at INT_MAX because signed overflow is undefined.
  if (currentCheckpoint < INT_MAX) ++currentCheckpoint;
  hideAll();
  // A start value below -1 in the scene only delays the first gate; it never indexes outside.
  if (currentCheckpoint < 0 || currentCheckpoint >= static_cast<int>(checkpoints.size())) return;
  engine::SceneObject* gate = checkpoints[static_cast<std::size_t>(currentCheckpoint)].get();
  // An empty slot still uses up its turn, and the light keeps its earlier target.
  if (!gate) return;
  gate->setActive(true);
  if (fLight) fLight->target = gate->transform();
}

void CheckpointManager::hideAll() {
  for (const auto& gate : checkpoints) {
    if (gate) gate->setActive(false);
  }
}

void CheckpointManager::describe(engine::TypeBuilder<CheckpointManager>& t) {
  t.name("CheckpointManager");
  t.about(
      "A route of checkpoint gates driven in order: shows one gate at a time, the next once it is passed, "
      "with a guide light flashing toward it.");
  t.field("currentCheckpoint", &CheckpointManager::currentCheckpoint);
  t.field("checkpoints", &CheckpointManager::checkpoints);
  t.field("fLight", &CheckpointManager::fLight);
  t.action("NextCheckpoint", &CheckpointManager::NextCheckpoint);
}
