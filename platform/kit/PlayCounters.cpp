/*
 * Adds to running totals in the preference store, each step reading a stored number, adding to it
 * and writing it back through one clamped sum. The static record functions take the store as an
 * argument, while the bound actions fetch it from the world and forward to them. The component's
 * own state is a flag that limits the count made when it is switched on.
 */
#include "platform/kit/PlayCounters.h"

#include <cstdint>
#include <limits>
#include <string>

#include "platform/engine/World.h"
#include "platform/kit/KitKeys.h"
#include "platform/prefs/PrefStore.h"

namespace kit {

// Adds in 64 bits, where two ints cannot overflow, then clamps: INT_MAX plus 1 stays INT_MAX
// instead of wrapping to a negative total.
int PlayCounters::heldSum(int value, int amount) {
  const std::int64_t sum = static_cast<std::int64_t>(value) + amount;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

namespace {
void addTo(prefs::PrefStore& prefs, std::string_view key, int amount) {
  prefs.setInt(key, PlayCounters::heldSum(prefs.getInt(key), amount));
}
}  // namespace

void PlayCounters::recordPass(prefs::PrefStore& prefs, std::string_view scene, int level, int xp) {
  addTo(prefs, KitKeys::totalPassed, 1);
  addTo(prefs, KitKeys::levelXp, xp);
  // The mark joins scene and level, so level 3 of two scenes counts as two distinct levels.
  // Passing one again still raises the total and the experience, but finds the mark at 1 and
  // leaves the distinct count alone.
  const std::string mark =
      std::string(KitKeys::levelPassedMark) + std::string(scene) + "/" + std::to_string(level);
  if (prefs.getInt(mark) != 1) {
    prefs.setInt(mark, 1);
    addTo(prefs, KitKeys::passedLevels, 1);
  }
}

void PlayCounters::recordFail(prefs::PrefStore& prefs) {
  addTo(prefs, KitKeys::totalFailed, 1);
}

void PlayCounters::addExperience(prefs::PrefStore& prefs, int xp) {
  addTo(prefs, KitKeys::levelXp, xp);
}

void PlayCounters::recordCollision(prefs::PrefStore& prefs) {
  addTo(prefs, KitKeys::totalCollisions, 1);
}

void PlayCounters::levelPassed(int level) {
  recordPass(world().prefs(), world().scenes().activeSceneName(), level, xpPerLevel);
}
void PlayCounters::levelFailed() {
  recordFail(world().prefs());
}
void PlayCounters::collision() {
  recordCollision(world().prefs());
}

void PlayCounters::onSwitchOn() {
  // The flag is set on the first count and not cleared here, so hiding and showing the panel again
  // adds nothing. The levelFailed action does not consult it.
  if (!failWhenShown || failCounted_) return;
  failCounted_ = true;
  levelFailed();
}

void PlayCounters::describe(engine::TypeBuilder<PlayCounters>& t) {
  t.name("PlayCounters");
  t.about(
      "The play counters kept in the store (levels passed and failed, distinct levels passed, collisions, "
      "experience), which scripts and panels add to.");
  t.field("xpPerLevel", &PlayCounters::xpPerLevel);
  t.field("failWhenShown", &PlayCounters::failWhenShown);
  t.action("levelPassed", &PlayCounters::levelPassed);
  t.action("levelFailed", &PlayCounters::levelFailed);
  t.action("collision", &PlayCounters::collision);
}

}  // namespace kit
