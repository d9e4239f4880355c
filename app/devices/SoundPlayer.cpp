#include "app/devices/SoundPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/kit/VehicleDrive.h"

namespace app {

namespace {

constexpr double twoPi = 6.283185307179586;

}  // namespace

SoundPlayer::SoundPlayer(engine::Log& log) {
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
  want.freq = rate_;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = &SoundPlayer::callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    log.write(std::string("sound: the audio device does not open (") + SDL_GetError() +
              "); the game plays silently");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  rate_ = have.freq;
  SDL_PauseAudioDevice(device_, 0);
}

SoundPlayer::~SoundPlayer() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundPlayer::update(const engine::World& world) {
  if (device_ == 0) return;
  Mix next;
  std::vector<audio::AudioSource*> sources;
  world.findLive(sources);
  for (const audio::AudioSource* source : sources) {
    if (source->mute || !source->isPlaying()) continue;
    std::string clip = source->clip;
    std::transform(clip.begin(), clip.end(), clip.begin(), [](unsigned char c) { return std::tolower(c); });
    Tone tone = clip.find("horn") != std::string::npos     ? horn
                : clip.find("engine") != std::string::npos ? engineTone
                                                           : ambient;
    next.volume[tone] = std::min(1.0f, next.volume[tone] + source->volume());
  }
  if (const auto* truck = world.findFirst<kit::VehicleDrive>(); truck && truck->isLive()) {
    float speed = truck->topSpeed > 0.0f ? std::abs(truck->forwardSpeed()) / truck->topSpeed : 0.0f;
    next.enginePitch = 1.0f + 1.5f * std::clamp(speed, 0.0f, 1.0f) + 0.3f * std::abs(truck->throttle());
    next.volume[engineTone] = std::max(next.volume[engineTone], 0.35f);
  }
  // The game's clock standing still (a pause) quiets the engine, as a paused game would.
  if (world.time().timeScale == 0.0f) next.volume[engineTone] = 0.0f;
  if (silenced_) next.volume = {};
  SDL_LockAudioDevice(device_);
  mix_ = next;
  SDL_UnlockAudioDevice(device_);
}

void SoundPlayer::callback(void* self, Uint8* stream, int bytes) {
  static_cast<SoundPlayer*>(self)->fill(reinterpret_cast<float*>(stream),
                                        bytes / static_cast<int>(sizeof(float)));
}

void SoundPlayer::fill(float* out, int frames) {
  const double step = 1.0 / rate_;
  for (int i = 0; i < frames; ++i) {
    // Glide toward the target mix so sounds start and stop without clicks.
    for (int t = 0; t < toneCount; ++t)
      heard_.volume[static_cast<std::size_t>(t)] +=
          (mix_.volume[static_cast<std::size_t>(t)] - heard_.volume[static_cast<std::size_t>(t)]) * 0.002f;
    heard_.enginePitch += (mix_.enginePitch - heard_.enginePitch) * 0.001f;

    phase_[0] = std::fmod(phase_[0] + 415.0 * step, 1.0);
    phase_[1] = std::fmod(phase_[1] + 523.0 * step, 1.0);
    float blare = (phase_[0] < 0.5 ? 0.5f : -0.5f) + (phase_[1] < 0.5 ? 0.5f : -0.5f);
    phase_[2] = std::fmod(phase_[2] + 38.0 * heard_.enginePitch * step, 1.0);
    phase_[3] = std::fmod(phase_[3] + 76.0 * heard_.enginePitch * step, 1.0);
    float rumble = static_cast<float>((2.0 * phase_[2] - 1.0) * 0.6 + std::sin(twoPi * phase_[3]) * 0.4);
    noise_ = noise_ * 1664525u + 1013904223u;
    float white = static_cast<float>(noise_ >> 8) / 8388608.0f - 1.0f;
    lowpass_ += (white - lowpass_) * 0.02f;

    float sample = blare * 0.25f * heard_.volume[horn] + rumble * 0.3f * heard_.volume[engineTone] +
                   lowpass_ * 0.8f * heard_.volume[ambient];
    out[i] = std::clamp(sample, -1.0f, 1.0f);
  }
}

}  // namespace app
