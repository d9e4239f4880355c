/*
 * Polls the number shown on the counter label each frame until the target is met. The mode is read
 * once in onStart, so changing it later has no effect on this goal.
 */
#include "platform/kit/CountGoal.h"

#include "platform/engine/World.h"
#include "platform/kit/ShownNumber.h"

namespace kit {

void CountGoal::onStart() {
  on_ = offKey.empty() || world().prefs().getString(offKey) != offValue;
  if (!on_) object().setActive(false);
}

void CountGoal::onFrame() {
  if (!on_ || reached_ || !counter || target <= 0) return;
  // A label without a number counts as 0, which a positive target never accepts.
  if (shownNumber(counter->text).value_or(0) < target) return;
  // Latched, so a panel closed later is not reopened.
  reached_ = true;
  if (panel) panel->setActive(true);
}

void CountGoal::describe(engine::TypeBuilder<CountGoal>& t) {
  t.name("CountGoal");
  t.about(
      "A goal of a number of pieces: when the level's counter label shows the target, the result panel "
      "shows; a stored mode the scene names can switch it off.");
  t.field("counter", &CountGoal::counter);
  t.field("target", &CountGoal::target);
  t.field("panel", &CountGoal::panel);
  t.field("offKey", &CountGoal::offKey);
  t.field("offValue", &CountGoal::offValue);
}

}  // namespace kit
