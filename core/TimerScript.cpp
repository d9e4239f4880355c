/*
 * Shows the remaining time every frame and, while TimedMode is set from outside, counts it down
 * and ends the level through a GameManager.
 */
#include "core/TimerScript.h"

#include "core/Vocabulary.h"
#include "platform/engine/World.h"

engine::Handle<TimerScript> TimerScript::Instance;

void TimerScript::onCreate() {
  Instance = this;
  // Instance stays set even when the object is switched off here.
  if (world().prefs().getString(Keys::gameMode) != StoredValues::timeMode) object().setActive(false);
}

void TimerScript::onFrame() {
  // A missing label does not stop the clock.
  if (txtTimer) txtTimer->text = world().numberFormat().n2(TimerValue);
  if (TimedMode) Timer();
}

void TimerScript::Timer() {
  TimerValue -= world().time().frameTime;
  if (TimerValue > 0.0f) return;
  // Keeps the value from going below zero: 0.01 left minus a frame of 0.02 gives 0. Further calls
  // at zero call GameOver again.
  TimerValue = 0.0f;
  // The level's own manager when the scene names none.
  engine::Handle<GameManager> manager = _gamemanager ? _gamemanager : GameManager::Instance;
  if (manager) manager->GameOver();
}

void TimerScript::describe(engine::TypeBuilder<TimerScript>& t) {
  t.name("TimerScript");
  t.about(
      "The timed cargo mode's countdown: runs while cargo is carried, gains seconds with each delivery and "
      "ends the level with the game-over panel at zero.");
  t.field("TimerValue", &TimerScript::TimerValue);
  t.field("txtTimer", &TimerScript::txtTimer);
  t.field("TimedMode", &TimerScript::TimedMode);
  t.field("_gamemanager", &TimerScript::_gamemanager);
  t.action("Timer", &TimerScript::Timer);
}
