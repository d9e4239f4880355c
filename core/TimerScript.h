#pragma once
// The countdown of the timed cargo mode: it runs while cargo is carried, deliveries add seconds to
// it, and at 0 it ends the level with the game-over panel. Outside the timed mode it hides itself.
// Other components reach it through Instance.

#include "core/GameManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Text.h"

class TimerScript : public engine::Component {
 public:
  // The countdown of the running level (the last one created).
  static engine::Handle<TimerScript> Instance;

  float TimerValue = 0.0f;  // seconds left
  engine::Handle<ui::Text> txtTimer;
  bool TimedMode = false;  // the countdown is running
  engine::Handle<GameManager> _gamemanager;

  // Publishes Instance; outside the timed mode deactivates the countdown's object.
  void onCreate() override;
  // Shows the seconds left, then counts down while TimedMode is on.
  void onFrame() override;

  // One countdown step: the frame time off TimerValue; at 0 the game is over.
  void Timer();

  static void describe(engine::TypeBuilder<TimerScript>& t);
};
