#pragma once
// The time a good run of the level takes, from its start to its goal, as the level states it; the
// level's result panel shows it ("par 0:45"). It also keeps the level's clock for the result: the
// game time since the level started, or since the clock was started again (a lap's start).

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Text.h"

namespace kit {

class ParTime : public engine::Component {
 public:
  float parTime = 0.0f;            // seconds of game time; 0: the level states none
  engine::Handle<ui::Text> label;  // the result panel's line for it

  // Writes the par into the label and starts the level's clock.
  void onStart() override;
  // Starts the level's clock again (a lap's start).
  void restartClock();
  // Game seconds since the clock started.
  float elapsed() const;

  // "par 0:45", "par 12:05"; whole seconds, rounded up.
  static std::string shown(float seconds);
  // A time taken, "0:38", "12:05"; whole seconds, rounded down.
  static std::string clock(float seconds);

  static void describe(engine::TypeBuilder<ParTime>& t);

 private:
  double startedAt_ = 0.0;
};

}  // namespace kit
