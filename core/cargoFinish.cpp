/*
 * Waits for two conditions, cargo seen and fork gone, and then runs a delivery. The trigger
 * handlers set the two flags, onFrame counts timeDown down while both hold, and CargoHere passes
 * the result to the level's other components through their Instance handles, skipping those that
 * are not set.
 */
#include "core/cargoFinish.h"

#include "core/GameManager.h"
#include "core/SpawnCargoRandom.h"
#include "core/StartTimerDown.h"
#include "core/TimerScript.h"
#include "core/Vocabulary.h"
#include "core/arrowDirection.h"
#include "core/targetChangeColor.h"
#include "platform/engine/World.h"

void cargoFinish::onStart() {
  // Keeps the configured settling time, since each countdown uses up timeDown itself.
  timeDownConst = timeDown;
}

void cargoFinish::onFrame() {
  if (!isCargo || !isForklift) return;
  timeDown -= world().time().frameTime;
  if (timeDown <= 0.0f) CargoHere();
}

void cargoFinish::onTriggerTouch(engine::Collider& other) {
  if (!other.object().hasTag(Tags::cargo)) return;
  isCargo = true;
  // Until the fork has left, the piece is noted but not scheduled for removal. After that timeDown
  // is the time remaining: 0.5 seconds into a settling time of 2, the request is for 1.5.
  if (!isForklift) return;
  // Asked again every physics step; the earliest time wins, so the piece goes when the settling
  // time runs out.
  world().destroy(other.object(), timeDown);
  StartTimerDown::setCount(0);
}

void cargoFinish::onTriggerEnd(engine::Collider& other) {
  if (!other.object().hasTag(Tags::forkPlatform)) return;
  isForklift = true;
  timeDown = timeDownConst;
}

void cargoFinish::CargoHere() {
  timeDown = 0.0f;
  // Cleared so that onFrame does not run the delivery again on the next frame; another cargo touch
  // sets it.
  isCargo = false;
  if (engine::Transform* zone = transform().parent()) zone->object().setActive(false);
  if (GameManager::Instance) GameManager::Instance->AddCargo();
  if (world().prefs().getString(Keys::gameMode) == StoredValues::timeMode && TimerScript::Instance) {
    // With 12.5 seconds left and a bonus of 30, the countdown stands at 42.5.
    TimerScript::Instance->TimerValue += static_cast<float>(timeBonus);
    TimerScript::Instance->TimedMode = false;
  }
  if (SpawnCargoRandom::Instance) SpawnCargoRandom::Instance->spawnCargo();
  if (targetChangeColor::Instance) targetChangeColor::Instance->ChangeColor();
  if (arrowDirection::Instance) arrowDirection::Instance->isFinish = false;
  timeDown = timeDownConst;
}

void cargoFinish::describe(engine::TypeBuilder<cargoFinish>& t) {
  t.name("cargoFinish");
  t.about(
      "Delivers a cargo piece that settles in the target zone once the fork has backed out: the piece goes, "
      "the delivery is counted, the countdown gains its bonus and the next piece is placed.");
  t.field("timeBonus", &cargoFinish::timeBonus);
  t.field("timeDown", &cargoFinish::timeDown);
  t.action("CargoHere", &cargoFinish::CargoHere);
}
