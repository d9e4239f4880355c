#pragma once
// A level's goal of a number of pieces: when the level's counter label (pieces delivered) shows
// `target` or more, the goal's panel (the level's result) is shown, once. A mode of the level the
// scene names (a stored text, such as the timed mode of a cargo level, which ends on its clock
// instead) can switch the goal off for the whole level: its object (the label that tells the
// target, "/ 3") then hides.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Text.h"

namespace kit {

class CountGoal : public engine::Component {
 public:
  engine::Handle<ui::Text> counter;           // the level's counter label
  int target = 3;                             // the count that reaches the goal
  engine::Handle<engine::SceneObject> panel;  // shown when it is reached
  // string key and value: when the stored text under offKey equals offValue as the level starts,
  // the goal is off (empty offKey: always on).
  std::string offKey;
  std::string offValue;

  bool on() const { return on_; }
  bool reached() const { return reached_; }

  void onStart() override;
  void onFrame() override;

  static void describe(engine::TypeBuilder<CountGoal>& t);

 private:
  bool on_ = true;
  bool reached_ = false;
};

}  // namespace kit
