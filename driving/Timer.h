#pragma once
// The lap clock: the game time since the level started, shown as "MM : SS : hh" (minutes grow past
// two digits). It follows the game clock, so it stands still while the game is paused.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Text.h"

class Timer : public engine::Component {
 public:
  engine::Handle<ui::Text> timerLabel;

  void onStart() override;
  void onFrame() override;

  // The clock's text for `seconds` since the start.
  static std::string format(float seconds);

  static void describe(engine::TypeBuilder<Timer>& t);

 private:
  float starttime = 0.0f;
  float timecount = 0.0f;
  int minutes = 0;
  int seconds = 0;
  int fraction = 0;
};
