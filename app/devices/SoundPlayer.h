#pragma once
// The game's sound through SDL2 audio, made from synthesised tones: the horn (a two-tone blare), the
// engine (a rumble whose pitch follows the truck's speed and throttle) and ambient sound (a soft
// noise bed) for every other clip. Each frame it looks at the world's audio sources: a source that
// plays, unmuted, sounds at its volume; its clip name says which tone ("horn", "engine", anything
// else ambient). The truck's controller adds its engine.
//
// Without an audio device (a server, CI under Xvfb) it stays silent, says so in one line of the log,
// and the game runs on. It asks SDL whether there is a device before opening one: opening none makes
// the audio library print its own errors on the terminal.

#include <array>
#include <cstdint>

#include <SDL.h>

namespace engine {
class Log;
class World;
}  // namespace engine

namespace app {

class SoundPlayer {
 public:
  explicit SoundPlayer(engine::Log& log);
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;
  ~SoundPlayer();

  bool available() const { return device_ != 0; }
  // Takes what the world's sources play now; call once per frame.
  void update(const engine::World& world);
  // Silenced, every source sounds at no volume (the window in the background); the sources play on.
  void setSilenced(bool silenced) { silenced_ = silenced; }
  bool silenced() const { return silenced_; }

 private:
  enum Tone { horn, engineTone, ambient, toneCount };
  struct Mix {
    std::array<float, toneCount> volume{};
    float enginePitch = 1.0f;  // 1 at idle
  };

  static void callback(void* self, Uint8* stream, int bytes);
  void fill(float* out, int frames);

  SDL_AudioDeviceID device_ = 0;
  int rate_ = 48000;
  Mix mix_;    // guarded by the audio device lock
  Mix heard_;  // the callback's smoothed copy
  double phase_[4] = {};
  std::uint32_t noise_ = 22222;
  float lowpass_ = 0.0f;
  bool silenced_ = false;
};

}  // namespace app
