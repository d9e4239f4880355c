#pragma once
// The play counters the kit keeps in the store: levels passed ("TotalPassed"), levels failed
// ("TotalFailed"), distinct levels passed ("PassedLevels"), collisions ("TotalCollisions") and
// experience points ("LevelXP"). Level scripts and panels call the record functions; a scene can
// also bind the component's actions (a crash volume calling collision, say). Every sum stops at the
// ends of the int range, since a stored value may be anything an edited store holds.

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

namespace prefs {
class PrefStore;
}  // namespace prefs

namespace kit {

class PlayCounters : public engine::Component {
 public:
  int xpPerLevel = 10;  // experience points a passed level brings
  // On a level's game-over panel: showing the panel (the level's time ran out) counts a failed
  // level, once per scene.
  bool failWhenShown = false;

  // A passed level of `scene`: counts it, and counts it as distinct the first time.
  static void recordPass(prefs::PrefStore& prefs, std::string_view scene, int level, int xp);
  static void recordFail(prefs::PrefStore& prefs);
  // Experience points earned without a pass (a timed run's deliveries).
  static void addExperience(prefs::PrefStore& prefs, int xp);
  static void recordCollision(prefs::PrefStore& prefs);
  // value + amount held within the int range.
  static int heldSum(int value, int amount);

  // Actions: the active scene's level `level` was passed; a level was failed; a collision.
  void levelPassed(int level);
  void levelFailed();
  void collision();

  void onSwitchOn() override;

  static void describe(engine::TypeBuilder<PlayCounters>& t);

 private:
  bool failCounted_ = false;
};

}  // namespace kit
