#include "platform/kit/GoalHint.h"

#include "platform/engine/World.h"
#include "platform/kit/KitKeys.h"

namespace engine {

void GoalHint::onStart() {
  if (!label) return;
  std::string text = line;
  if (!timedLine.empty() && world().prefs().getString(KitKeys::gameMode) == KitKeys::timeMode) {
    text += (text.empty() ? "" : "\n") + timedLine;
  }
  label->text = text;
  label->object().setActive(true);
  startRoutine(hideLater());
}

Routine GoalHint::hideLater() {
  co_await SleepReal{seconds};
  if (label) label->object().setActive(false);
}

void GoalHint::describe(TypeBuilder<GoalHint>& t) {
  t.name("GoalHint");
  t.field("label", &GoalHint::label);
  t.field("line", &GoalHint::line);
  t.field("timedLine", &GoalHint::timedLine);
  t.field("seconds", &GoalHint::seconds);
}

}  // namespace engine
