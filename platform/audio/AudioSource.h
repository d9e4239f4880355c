#pragma once
// A sound source on an object: one clip, played, paused and stopped by code. Headless it only keeps
// its state; the window plays the clip from it.
//
// A source plays only while enabled on an active object: play() on a disabled source does nothing,
// disabling stops it, and enabling starts it when autoPlay is set. A non-looping clip counts as
// playing for clipLength seconds of the real-time clock (sound runs on while the game is paused);
// with no known length (0) it plays until stopped. Muted, a source still plays, silently.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

namespace audio {

class AudioSource : public engine::Component {
 public:
  std::string clip;         // name of the sound
  float clipLength = 0.0f;  // seconds; 0 = unknown
  bool loop = false;
  bool mute = false;
  bool autoPlay = true;

  float volume() const { return volume_; }
  // Clamped to [0, 1]; not-a-number is ignored.
  void setVolume(float volume);

  // Plays the clip from its start (again, if it was playing).
  void play();
  void stop();
  // Holds the clip where it is; resume() carries on from there.
  void pause();
  void resume();
  bool isPlaying() const;
  // Seconds into the clip (0 when not playing or paused).
  double time() const;

  void onSwitchOn() override;
  void onSwitchOff() override { stop(); }

  static void describe(engine::TypeBuilder<AudioSource>& t);

 private:
  enum class State { stopped, playing, paused };
  double now() const;

  float volume_ = 1.0f;
  State state_ = State::stopped;
  double startedAt_ = 0.0;  // real-time clock when the clip's start would have been
  double pausedAt_ = 0.0;   // seconds into the clip when paused
};

}  // namespace audio
