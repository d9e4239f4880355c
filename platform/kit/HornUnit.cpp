/*
 * Looks up the fitted horn in the stored preferences at each sounding and plays the matching clip
 * through the source.
 */
#include "platform/kit/HornUnit.h"

#include "platform/engine/World.h"
#include "platform/kit/AccessoryKind.h"
#include "platform/kit/KitKeys.h"

namespace kit {

int HornUnit::fittedHorn() const {
  const prefs::PrefStore& prefs = world().prefs();
  return prefs.getInt(kitKey(prefs.getInt(KitKeys::truckId), accessoryChoiceWord(AccessoryKind::Horn)));
}

void HornUnit::sound() {
  audio::AudioSource* player = source.get();
  // A call while the horn still sounds is dropped: it neither restarts the clip nor queues
  // another.
  if (!player || player->isPlaying()) return;
  const int id = fittedHorn();
  // An id outside the list returns before the clip is touched, so the previous horn is not played
  // in its place.
  if (id < 0 || static_cast<std::size_t>(id) >= hornSounds.size()) return;
  player->clip = hornSounds[static_cast<std::size_t>(id)];
  player->play();
}

void HornUnit::describe(engine::TypeBuilder<HornUnit>& t) {
  t.name("HornUnit");
  t.about("The truck's horn: sounds the horn the player fitted in the garage.");
  t.field("source", &HornUnit::source);
  t.field("hornSounds", &HornUnit::hornSounds);
  t.action("sound", &HornUnit::sound);
}

}  // namespace kit
