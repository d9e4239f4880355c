/*
 * Fills the statistics panel from the preference store in one pass, converting the counters to
 * text and fitting the experience to its slider. The text and slider handles are used without a
 * test, so the panel needs them assigned.
 */
#include "menu/Statistics.h"

#include <algorithm>
#include <string>

#include "core/Vocabulary.h"
#include "platform/engine/World.h"

void Statistics::LoadState() {
  prefs::PrefStore& prefs = world().prefs();
  TotalPassed->text = std::to_string(prefs.getInt(Keys::totalPassed));
  TotalFailed->text = std::to_string(prefs.getInt(Keys::totalFailed));
  PassedLevels->text = std::to_string(prefs.getInt(Keys::passedLevels));
  TotalCollisions->text = std::to_string(prefs.getInt(Keys::totalCollisions));
  TotalScores->text = std::to_string(prefs.getInt(Keys::coins)) + " $";
  // Held from 0, whatever the slider's own minimum, then the slider fits it into its range.
  const float xp = static_cast<float>(prefs.getInt(Keys::levelXp));
  // With a slider maximum of 1000, a stored 1200 becomes 1000 and -5 becomes 0. The inner max
  // keeps the upper bound from falling below 0, since std::clamp requires its bounds in order.
  levelXP->setValue(std::clamp(xp, 0.0f, std::max(0.0f, levelXP->maxValue())));
  // Read back from the slider after it was set, so the text agrees with the bar and not with the
  // raw stored number.
  levelXpTXT->text = world().numberFormat().general(levelXP->value());
}

void Statistics::describe(engine::TypeBuilder<Statistics>& t) {
  t.name("Statistics");
  t.about(
      "The statistics panel: shows the lifetime play counters, the coins and the experience from the store.");
  t.field("TotalPassed", &Statistics::TotalPassed);
  t.field("TotalFailed", &Statistics::TotalFailed);
  t.field("PassedLevels", &Statistics::PassedLevels);
  t.field("TotalCollisions", &Statistics::TotalCollisions);
  t.field("TotalScores", &Statistics::TotalScores);
  t.field("levelXP", &Statistics::levelXP);
  t.field("levelXpTXT", &Statistics::levelXpTXT);
  t.action("LoadState", &Statistics::LoadState);
}
