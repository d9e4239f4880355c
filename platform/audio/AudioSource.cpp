/*
 * Keeps playback as a state and a clock reading instead of counting time: the position is the
 * real-time clock minus startedAt_. A clip's end is worked out when asked for, so state_ stays
 * playing after the clip has run out. Pausing stores the position and resuming moves the start
 * back by it.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/World.h"

namespace audio {

double AudioSource::now() const {
  return world().time().realTime;
}

void AudioSource::setVolume(float volume) {
  if (!std::isnan(volume)) volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::play() {
  if (!isLive()) return;
  state_ = State::playing;
  startedAt_ = now();
}

void AudioSource::stop() {
  state_ = State::stopped;
}

void AudioSource::pause() {
  // A clip that has run out fails this test too, so resume() cannot revive it.
  if (!isPlaying()) return;
  // Read before the state changes: once paused, time() would return the old pausedAt_.
  pausedAt_ = time();
  state_ = State::paused;
}

void AudioSource::resume() {
  if (state_ != State::paused || !isLive()) return;
  state_ = State::playing;
  // Paused 3 s in and resumed at clock 20, the start becomes 17, so time() carries on from 3.
  startedAt_ = now() - pausedAt_;
}

bool AudioSource::isPlaying() const {
  if (state_ != State::playing) return false;
  return loop || clipLength <= 0.0f || now() - startedAt_ < clipLength;
}

double AudioSource::time() const {
  switch (state_) {
    case State::stopped:
      return 0.0;
    case State::paused:
      return pausedAt_;
    case State::playing:
      break;
  }
  if (!isPlaying()) return 0.0;  // a clip that ran to its end
  const double elapsed = now() - startedAt_;
  // A looping 4 s clip started 10 s ago is 2 s into its third round.
  return loop && clipLength > 0.0f ? std::fmod(elapsed, static_cast<double>(clipLength)) : elapsed;
}

void AudioSource::onSwitchOn() {
  if (autoPlay) play();
}

void AudioSource::describe(engine::TypeBuilder<AudioSource>& t) {
  t.name("AudioSource");
  t.about("A sound on its object: one clip that the game plays, pauses and stops, looped or not.");
  t.field("clip", &AudioSource::clip);
  t.field("clipLength", &AudioSource::clipLength);
  t.field("loop", &AudioSource::loop);
  t.field("mute", &AudioSource::mute);
  t.field("autoPlay", &AudioSource::autoPlay);
  t.property("volume", &AudioSource::volume, &AudioSource::setVolume);
  // For buttons: a horn plays on a press, a radio stops on a click.
  t.action("play", &AudioSource::play);
  t.action("stop", &AudioSource::stop);
  t.action("pause", &AudioSource::pause);
  t.action("resume", &AudioSource::resume);
}

}  // namespace audio
