#pragma once
// A level's goal, told as it starts: the label shows the goal line (and, in the timed mode, the timed
// line under it) for a few seconds of real time, then hides.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Text.h"

namespace kit {

class GoalHint : public engine::Component {
 public:
  engine::Handle<ui::Text> label;
  std::string line;       // "Park in the marked bay"
  std::string timedLine;  // added when the stored game mode is the timed one
  float seconds = 5.0f;   // how long the line shows

  void onStart() override;

  static void describe(engine::TypeBuilder<GoalHint>& t);

 private:
  engine::Routine hideLater();
};

}  // namespace kit
