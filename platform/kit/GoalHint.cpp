/*
 * Builds the goal text once at start, puts it on the label and shows it, then leaves the hiding to
 * a routine that waits in real time.
 */
#include "platform/kit/GoalHint.h"

#include "platform/engine/World.h"
#include "platform/kit/KitKeys.h"

namespace kit {

void GoalHint::onStart() {
  if (!label) return;
  std::string text = line;
  if (!timedLine.empty() && world().prefs().getString(KitKeys::gameMode) == KitKeys::timeMode) {
    // Without a goal line the timed line stands alone, with no empty line above it.
    text += (text.empty() ? "" : "\n") + timedLine;
  }
  label->text = text;
  label->object().setActive(true);
  startRoutine(hideLater());
}

engine::Routine GoalHint::hideLater() {
  co_await engine::SleepReal{seconds};
  // The label is tested again because it may have gone during the wait.
  if (label) label->object().setActive(false);
}

void GoalHint::describe(engine::TypeBuilder<GoalHint>& t) {
  t.name("GoalHint");
  t.about(
      "Shows the level's goal (and, in the timed mode, its timed rule) on a label for a few seconds as the "
      "level starts.");
  t.field("label", &GoalHint::label);
  t.field("line", &GoalHint::line);
  t.field("timedLine", &GoalHint::timedLine);
  t.field("seconds", &GoalHint::seconds);
}

}  // namespace kit
