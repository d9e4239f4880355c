#pragma once
// The game's mixer, on OpenAL Soft's loopback device: voices placed in 3D around a listener (distance
// attenuation, Doppler, and HRTF for headphones when asked), mixed into stereo frames whenever the
// caller asks for them. No sound card is involved: the window hands the frames to its audio device,
// a capture writes them to a file and tests look at them, so all three hear the same mix.
//
// Voices play clips (mono samples uploaded once) or streams (samples made as they are needed, by a
// generator the mixer asks before each render). Each voice belongs to a bus (music, effects, engine)
// whose volume, times the master volume, scales it. Everything runs on the caller's thread: the
// loopback device mixes inside render(), so the mixer has no thread of its own.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace audio {

enum class Bus { music, effects, engine };
constexpr int busCount = 3;

struct MixerOptions {
  int rate = 48000;   // frames per second
  bool hrtf = false;  // binaural rendering for headphones
};

// Makes a stream's samples: asked for `frames` frames at a time (interleaved when stereo).
class StreamSource {
 public:
  virtual ~StreamSource() = default;
  virtual int channels() const { return 1; }
  virtual void fill(float* out, int frames) = 0;
};

// Places and velocities are in the world's axes (x right, y up, z forward), metres and m/s.
// How a voice sounds and where: gain in [0, 1] before its bus; pitch 1 = as made. A positional voice
// is heard from its place in the world (mono only), any other as the player's own (music, a click).
struct VoiceSettings {
  Bus bus = Bus::effects;
  float gain = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool positional = true;
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  float referenceDistance = 6.0f;  // metres within which it is heard at full gain
  float rolloff = 1.0f;            // how fast it fades beyond
};

using ClipId = int;   // 0: none
using VoiceId = int;  // 0: none

class Mixer {
 public:
  explicit Mixer(MixerOptions options = {});
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  // False when OpenAL could not give a loopback device; failure() says why. A mixer that is not ready
  // takes every call and renders silence.
  bool ready() const { return device_ != nullptr; }
  const std::string& failure() const { return failure_; }
  int rate() const { return options_.rate; }

  // Binaural rendering for headphones; true when in use (the library may have no HRTF for the rate).
  bool setHrtf(bool on);
  bool hrtf() const { return hrtfInUse_; }

  // Mono samples at the mixer's rate; 0 when they cannot be taken.
  ClipId addClip(const std::vector<float>& samples);
  VoiceId play(ClipId clip, const VoiceSettings& settings);
  VoiceId stream(std::unique_ptr<StreamSource> source, const VoiceSettings& settings);
  // The voice's generator (nullptr for a clip's voice or one that is gone).
  StreamSource* streamOf(VoiceId voice) const;

  // Changes to a voice that plays; a voice that ended or was stopped takes none.
  void setGain(VoiceId voice, float gain);
  void setPitch(VoiceId voice, float pitch);
  void place(VoiceId voice, const glm::vec3& position, const glm::vec3& velocity);
  // A clip's voice plays until its clip ends (or for ever when looping), a stream's until stopped.
  bool playing(VoiceId voice) const;
  void stop(VoiceId voice);
  void stopAll();
  int voicesPlaying() const;

  // The listener: where, how fast, facing `forward` with `up` up.
  void setListener(const glm::vec3& position, const glm::vec3& velocity, const glm::vec3& forward,
                   const glm::vec3& up);
  void setMasterGain(float gain);
  void setBusGain(Bus bus, float gain);

  // Mixes `frames` stereo frames (left, right interleaved) into `out`.
  void render(float* out, int frames);

 private:
  struct Voice;
  struct Stream;
  class Current;

  Voice* find(VoiceId voice) const;
  VoiceId start(std::unique_ptr<Voice> voice, const VoiceSettings& settings);
  void applyGain(Voice& voice);
  void feed(Voice& voice, int frames);
  void release(Voice& voice);
  // Voices whose clip ended give their OpenAL source back.
  void reap();

  MixerOptions options_;
  std::string failure_;
  void* device_ = nullptr;
  void* context_ = nullptr;
  bool hrtfInUse_ = false;
  float master_ = 1.0f;
  float buses_[busCount] = {1.0f, 1.0f, 1.0f};
  std::vector<unsigned> clips_;  // OpenAL buffers by ClipId - 1
  std::vector<unsigned> freeSources_;
  std::vector<std::unique_ptr<Voice>> voices_;
  int nextVoice_ = 1;
};

}  // namespace audio
