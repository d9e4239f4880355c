#pragma once
// The game's sound on the computer's audio device, through SDL2: the frames the game's mixer makes
// each frame (app/sound/GameSound) are queued to the device as they come. A little is kept queued
// ahead so an uneven frame does not break the sound; when the queue runs far ahead (a replay played
// fast, a device that stalled) the surplus is dropped rather than heard late.
//
// Without an audio device (a server, CI under Xvfb) it stays silent, says so in one line of the log,
// and the game runs on. It asks SDL whether there is a device before opening one: opening none makes
// the audio library print its own errors on the terminal.

#include <SDL.h>

namespace engine {
class Log;
}  // namespace engine

namespace app {

class GameSound;

class SoundPlayer {
 public:
  // Plays what `sound` mixes (nothing without it).
  SoundPlayer(GameSound* sound, engine::Log& log);
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;
  ~SoundPlayer();

  bool available() const { return device_ != 0; }
  // Silenced (the window in the background), the device plays silence; the game mixes on, so the
  // sound comes back where the game is.
  void setSilenced(bool silenced) { silenced_ = silenced; }
  bool silenced() const { return silenced_; }

 private:
  void queue(const float* stereo, int frames);

  GameSound* sound_ = nullptr;
  SDL_AudioDeviceID device_ = 0;
  int rate_ = 48000;
  bool silenced_ = false;
};

}  // namespace app
