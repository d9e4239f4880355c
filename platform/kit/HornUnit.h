#pragma once
// The truck's horn: plays the horn sound the player fitted in the garage. The selected truck
// ("TruckID") and its fitted horn (truck + "HornID") pick the sound from the list, each time it
// sounds, so a change in the garage is heard at once.

#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"

namespace kit {

class HornUnit : public engine::Component {
 public:
  engine::Handle<audio::AudioSource> source;  // plays the horn
  std::vector<std::string> hornSounds;        // clip names, by horn id

  // Sounds the horn unless it is playing already. A fitted horn without a sound in the list stays
  // silent.
  void sound();
  // The horn id the store picks now.
  int fittedHorn() const;

  static void describe(engine::TypeBuilder<HornUnit>& t);
};

}  // namespace kit
