/*
 * Counts leading gate entries, then takes the first repeat of entry 0 as the lap length: A B C A B
 * C gives gates 6, perLap 3.
 */
#include "driving/RouteLaps.h"

#include "platform/kit/CheckpointGate.h"

RouteLaps RouteLaps::of(const CheckpointManager& route) {
  RouteLaps laps;
  const auto& entries = route.checkpoints;
  while (laps.gates < static_cast<int>(entries.size())) {
    const engine::SceneObject* entry = entries[static_cast<std::size_t>(laps.gates)].get();
    if (!entry || !entry->component<kit::CheckpointGate>()) break;
    ++laps.gates;
  }
  laps.perLap = laps.gates;
  for (int i = 1; i < laps.gates; ++i) {
    if (entries[static_cast<std::size_t>(i)] == entries[0]) {
      laps.perLap = i;
      break;
    }
  }
  return laps;
}
