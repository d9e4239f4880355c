#pragma once
// Registers the audio sources for scene files and the console. Safe to call more than once.
//
// Order: needs no other registration first; the audio library has no value types of its own.

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace audio {

void registerAudioTypes(engine::ComponentRegistry& registry);

}  // namespace audio
