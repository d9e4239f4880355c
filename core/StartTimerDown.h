#pragma once
// The pick-up trigger of a cargo piece: when the fork platform enters it, the countdown runs (timed
// mode), the guide arrow turns to the target zone and, on the first contact since the count was
// cleared, the zone shows up. Leaving it turns the arrow back to the cargo.

#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"

class SpawnCargoRandom;

class StartTimerDown : public engine::Component {
 public:
  // Fork contacts with any pick-up trigger since the count was last cleared. The count belongs to
  // the running level, the one of SpawnCargoRandom::Instance: a count left by an earlier level (an
  // earlier spawner) reads as 0, so a restarted level starts from 0 even in the middle of a carry.
  static int count();
  static void setCount(int value);

  void onTriggerBegin(engine::Collider& other) override;
  void onTriggerEnd(engine::Collider& other) override;

  static void describe(engine::TypeBuilder<StartTimerDown>& t);

 private:
  struct LevelCount {
    engine::Handle<SpawnCargoRandom> level;  // the spawner when it was written
    bool inLevel = false;                    // there was one
    int value = 0;
  };
  static LevelCount count_;
};
