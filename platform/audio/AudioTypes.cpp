/*
 * Adds the audio component to the registry, unless its type is already there.
 */
#include "platform/audio/AudioTypes.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/ComponentRegistry.h"

namespace audio {

void registerAudioTypes(engine::ComponentRegistry& registry) {
  if (registry.find(typeid(AudioSource))) return;
  registry.add<AudioSource>();
}

}  // namespace audio
