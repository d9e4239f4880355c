#pragma once
// The time a good run of the level takes, from its start to its goal, as the level states it; the
// level's result panel shows it ("par 0:45").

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

  // Writes the par into the label.
  void onStart() override;

  // "par 0:45", "par 12:05"; whole seconds, rounded up.
  static std::string shown(float seconds);

  static void describe(engine::TypeBuilder<ParTime>& t);
};

}  // namespace kit
