#include "app/devices/SoundPlayer.h"

#include <string>
#include <vector>

#include "app/sound/GameSound.h"
#include "platform/engine/Log.h"

namespace app {

namespace {

constexpr double leadSeconds = 0.05;  // silence queued before the first frame, against jitter
constexpr double mostSeconds = 0.3;   // more queued than this is dropped

}  // namespace

SoundPlayer::SoundPlayer(GameSound* sound, engine::Log& log) : sound_(sound) {
  if (!sound_) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log.write(std::string("sound: no audio (") + SDL_GetError() + "); the game plays silently");
    return;
  }
  // 0: the driver lists its devices and there are none. -1 (it cannot tell): try the default one.
  if (SDL_GetNumAudioDevices(0) == 0) {
    log.write("sound: no audio device; the game plays silently");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  SDL_AudioSpec want{};
  want.freq = sound_->rate();
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 512;
  SDL_AudioSpec have{};
  // The device takes the mixer's own format: SDL converts when the hardware wants another.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    log.write(std::string("sound: the audio device does not open (") + SDL_GetError() +
              "); the game plays silently");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  rate_ = want.freq;
  std::vector<float> lead(static_cast<std::size_t>(leadSeconds * rate_) * 2, 0.0f);
  SDL_QueueAudio(device_, lead.data(), static_cast<Uint32>(lead.size() * sizeof(float)));
  sound_->setOutput([this](const float* stereo, int frames) { queue(stereo, frames); });
  SDL_PauseAudioDevice(device_, 0);
}

SoundPlayer::~SoundPlayer() {
  if (sound_) sound_->setOutput({});
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundPlayer::queue(const float* stereo, int frames) {
  const Uint32 frameBytes = 2 * sizeof(float);
  const auto most = static_cast<Uint32>(mostSeconds * rate_) * frameBytes;
  if (SDL_GetQueuedAudioSize(device_) > most) SDL_ClearQueuedAudio(device_);
  if (silenced_) {
    const std::vector<float> silence(static_cast<std::size_t>(frames) * 2, 0.0f);
    SDL_QueueAudio(device_, silence.data(), static_cast<Uint32>(frames) * frameBytes);
    return;
  }
  SDL_QueueAudio(device_, stereo, static_cast<Uint32>(frames) * frameBytes);
}

}  // namespace app
