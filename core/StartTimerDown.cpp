/*
 * Turns fork contacts into level events: one count shared by all pick-up triggers decides when the
 * zone appears, while the timer and the arrow are reached through their Instance handles and
 * skipped when absent.
 */
#include "core/StartTimerDown.h"

#include "core/ClampedMath.h"
#include "core/SpawnCargoRandom.h"
#include "core/TimerScript.h"
#include "core/Vocabulary.h"
#include "core/arrowDirection.h"
#include "platform/engine/World.h"

StartTimerDown::LevelCount StartTimerDown::count_;

int StartTimerDown::count() {
  const bool inLevel = static_cast<bool>(SpawnCargoRandom::Instance);
  // The flag records whether a spawner existed at the write, so a count from a level reads as 0
  // once no spawner remains, however the old handle compares.
  if (count_.inLevel != inLevel || count_.level != SpawnCargoRandom::Instance) return 0;
  return count_.value;
}

void StartTimerDown::setCount(int value) {
  count_.level = SpawnCargoRandom::Instance;
  count_.inLevel = static_cast<bool>(SpawnCargoRandom::Instance);
  count_.value = value;
}

void StartTimerDown::onTriggerBegin(engine::Collider& other) {
  if (!other.object().hasTag(Tags::forkPlatform)) return;
  setCount(addClamped(count(), 1));
  if (world().prefs().getString(Keys::gameMode) == StoredValues::timeMode && TimerScript::Instance) {
    TimerScript::Instance->TimedMode = true;
  }
  if (arrowDirection::Instance) arrowDirection::Instance->isFinish = true;
  // Later contacts count 2, 3 and so on, so the zone stays put until the count is cleared.
  if (count() == 1 && SpawnCargoRandom::Instance) SpawnCargoRandom::Instance->spawnFinish();
}

void StartTimerDown::onTriggerEnd(engine::Collider& other) {
  if (!other.object().hasTag(Tags::forkPlatform)) return;
  // Only the arrow changes back; the count and TimedMode stay, so the countdown runs on.
  if (arrowDirection::Instance) arrowDirection::Instance->isFinish = false;
}

void StartTimerDown::describe(engine::TypeBuilder<StartTimerDown>& t) {
  t.name("StartTimerDown");
  t.about(
      "A cargo piece's pick-up trigger: when the fork reaches it the countdown runs (timed mode), the target "
      "zone shows and the guide arrow turns to the zone; leaving turns the arrow back to the cargo.");
}
