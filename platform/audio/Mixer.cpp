/*
 * Keeps voices as OpenAL sources and mixes them on demand into the caller's buffer. play() and
 * stream() both go through start(), which takes a source from freeSources_ or makes one, sets it
 * up and adds the voice to voices_; release() empties the source and puts it back for a later
 * voice. render() tops up the streams, mixes, then reaps clip voices that have ended. The public
 * calls make the mixer's context current through Current before they touch voices, and the private
 * helpers rely on that.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace audio {

namespace {

constexpr int blockFrames = 512;      // a stream is made in blocks of this many frames
constexpr float highestPitch = 2.0f;  // Doppler and pitch together stay below this

// The header holds the device and context as void*, so its users need no OpenAL headers; these two
// casts are the way back.
ALCdevice* deviceOf(void* device) {
  return static_cast<ALCdevice*>(device);
}

ALCcontext* contextOf(void* context) {
  return static_cast<ALCcontext*>(context);
}

// Clamping alone would let not-a-number through; here it becomes 0, and so does infinity.
float unit(float value) {
  return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

bool isFinite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The world's axes (x right, y up, z forward) as OpenAL's (z toward the listener's back), and a
// vector that is not finite as none.
glm::vec3 finite(const glm::vec3& v) {
  // The two systems differ in handedness, so one axis has to flip: a voice 5 m ahead at (2, 1, 5)
  // becomes (2, 1, -5), which is ahead for OpenAL.
  return isFinite(v) ? glm::vec3(v.x, v.y, -v.z) : glm::vec3(0.0f);
}

}  // namespace

// Makes the mixer's context the thread's own for the length of a call, so two mixers (two tests'
// worlds, say) never act on each other's voices.
class Mixer::Current {
 public:
  // The context stays set after the call. A later call on another mixer finds that it differs from
  // its own and switches; one on the same mixer skips the switch.
  explicit Current(const Mixer& mixer) {
    if (mixer.context_ && alcGetThreadContext() != contextOf(mixer.context_))
      alcSetThreadContext(contextOf(mixer.context_));
  }
};

// A buffer is either in the source's queue, with its entry in queuedFrames, or in spare; feed()
// moves it between the two and release() deletes them all.
struct Mixer::Stream {
  std::unique_ptr<StreamSource> source;
  std::vector<unsigned> spare;    // buffers played out, ready to be filled again
  std::vector<int> queuedFrames;  // frames of each buffer in the queue, oldest first
  std::vector<float> scratch;
};

// A null stream marks a clip's voice. Voices are held by pointer, so a Voice keeps its address
// while voices_ grows and shrinks. gain is the voice's own, before its bus.
struct Mixer::Voice {
  VoiceId id = 0;
  unsigned source = 0;
  Bus bus = Bus::effects;
  float gain = 1.0f;
  std::unique_ptr<Stream> stream;
};

Mixer::Mixer(MixerOptions options) : options_(options) {
  // Clamped before anything reads it: the device, the clips and the stream blocks must all share
  // this one rate.
  options_.rate = std::clamp(options_.rate, 8000, 192000);
  // The game mixes on the loopback device only: the library need not look for sound cards (its
  // PulseAudio and ALSA probes start threads and may print errors). Read once, at the first call;
  // a player's own choice in the environment is left as it is.
  setenv("ALSOFT_DRIVERS", "null", 0);
  ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
  if (!device) {
    failure_ = "OpenAL offers no loopback device";
    return;
  }
  if (!alcIsRenderFormatSupportedSOFT(device, options_.rate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
    failure_ = "OpenAL cannot mix stereo floating-point frames at this rate";
    alcCloseDevice(device);
    return;
  }
  // Name and value pairs, ended by 0. The limiter turns the mix down when loud voices add up past
  // full scale.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               options_.rate,
                               ALC_HRTF_SOFT,
                               options_.hrtf ? ALC_TRUE : ALC_FALSE,
                               ALC_OUTPUT_LIMITER_SOFT,
                               ALC_TRUE,
                               0};
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context) {
    failure_ = "OpenAL refused the mixer's context";
    alcCloseDevice(device);
    return;
  }
  // Set only now that nothing more can fail. The returns above have closed the device themselves
  // and leave both pointers null, which is what ready(), render() and the destructor test.
  device_ = device;
  context_ = context;
  Current current(*this);
  // The gain at distance d is ref / (ref + rolloff * (d - ref)), with d held between the reference
  // and maximum distances. With the default 6 m and rolloff 1 that is full gain up to 6 m, 0.5 at
  // 12 m and 0.25 at 24 m.
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  alDopplerFactor(1.0f);
  alSpeedOfSound(343.3f);
  // The device may turn the HRTF request down, so its answer is read back rather than taken from
  // the options.
  ALCint status = ALC_HRTF_DISABLED_SOFT;
  alcGetIntegerv(device, ALC_HRTF_STATUS_SOFT, 1, &status);
  hrtfInUse_ = status == ALC_HRTF_ENABLED_SOFT;
  // Facing the world's forward (+z) until told otherwise.
  setListener(glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 1.0f), glm::vec3(0.0f, 1.0f, 0.0f));
}

Mixer::~Mixer() {
  // The order matters. stopAll() detaches the buffers and returns every source to freeSources_,
  // since OpenAL will not delete a buffer that a source still holds; then the context is unset
  // before it is destroyed, and the device is closed last.
  if (!context_) return;
  Current current(*this);
  stopAll();
  if (!freeSources_.empty()) alDeleteSources(static_cast<ALsizei>(freeSources_.size()), freeSources_.data());
  if (!clips_.empty()) alDeleteBuffers(static_cast<ALsizei>(clips_.size()), clips_.data());
  alcSetThreadContext(nullptr);
  alcDestroyContext(contextOf(context_));
  alcCloseDevice(deviceOf(device_));
}

bool Mixer::setHrtf(bool on) {
  if (!device_) return false;
  // Compared with what was last asked for, not with what is in use: asking again after a refusal
  // returns false without another reset.
  if (on == options_.hrtf) return hrtfInUse_;
  options_.hrtf = on;
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               options_.rate,
                               ALC_HRTF_SOFT,
                               on ? ALC_TRUE : ALC_FALSE,
                               ALC_OUTPUT_LIMITER_SOFT,
                               ALC_TRUE,
                               0};
  // A reset keeps the context with its sources and buffers, so voices carry on. The list repeats
  // the constructor's so that only HRTF changes.
  alcResetDeviceSOFT(deviceOf(device_), attributes);
  ALCint status = ALC_HRTF_DISABLED_SOFT;
  alcGetIntegerv(deviceOf(device_), ALC_HRTF_STATUS_SOFT, 1, &status);
  hrtfInUse_ = status == ALC_HRTF_ENABLED_SOFT;
  return hrtfInUse_;
}

ClipId Mixer::addClip(const std::vector<float>& samples) {
  if (!context_ || samples.empty()) return 0;
  Current current(*this);
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(float)), options_.rate);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  clips_.push_back(buffer);
  // An id is the place in clips_ plus 1, which leaves 0 for none. Clips stay until the mixer is
  // destroyed, so an id never comes to mean another clip.
  return static_cast<ClipId>(clips_.size());
}

// Sets a voice up without starting it: play() attaches the clip and starts it, while a stream is
// started by feed() at the next render. A stream voice must already have its stream, because the
// looping choice below reads it. On failure the voice is destroyed along with its generator.
VoiceId Mixer::start(std::unique_ptr<Voice> voice, const VoiceSettings& settings) {
  if (freeSources_.empty()) {
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;  // the library's voices are all taken
    freeSources_.push_back(source);
  }
  voice->source = freeSources_.back();
  freeSources_.pop_back();
  voice->id = nextVoice_++;
  voice->bus = settings.bus;
  voice->gain = unit(settings.gain);
  const ALuint source = voice->source;
  // A reused source still has its last voice's settings, so each one is written again here. A
  // voice that is not positional sits at the listener's own place with no rolloff, so distance and
  // direction do not change it.
  alSourcei(source, AL_SOURCE_RELATIVE, settings.positional ? AL_FALSE : AL_TRUE);
  alSourcei(source, AL_SOURCE_SPATIALIZE_SOFT, settings.positional ? AL_TRUE : AL_FALSE);
  // The floor keeps the distance formula from dividing by zero. With the constant first, std::max
  // also returns it for not-a-number.
  alSourcef(source, AL_REFERENCE_DISTANCE, std::max(0.1f, settings.referenceDistance));
  alSourcef(source, AL_ROLLOFF_FACTOR, settings.positional ? std::max(0.0f, settings.rolloff) : 0.0f);
  alSourcef(source, AL_MAX_DISTANCE, 1000.0f);
  alSourcef(source, AL_PITCH, std::clamp(settings.pitch, 0.25f, highestPitch));
  const glm::vec3 position = settings.positional ? finite(settings.position) : glm::vec3(0.0f);
  const glm::vec3 velocity = settings.positional ? finite(settings.velocity) : glm::vec3(0.0f);
  alSource3f(source, AL_POSITION, position.x, position.y, position.z);
  alSource3f(source, AL_VELOCITY, velocity.x, velocity.y, velocity.z);
  // OpenAL never counts the buffers of a looping source as processed, so a looping stream would
  // repeat its queue and give none back.
  alSourcei(source, AL_LOOPING, settings.loop && !voice->stream ? AL_TRUE : AL_FALSE);
  voices_.push_back(std::move(voice));
  Voice& started = *voices_.back();
  applyGain(started);
  return started.id;
}

VoiceId Mixer::play(ClipId clip, const VoiceSettings& settings) {
  if (!context_ || clip < 1 || clip > static_cast<ClipId>(clips_.size())) return 0;
  Current current(*this);
  // Voices that have ended give their sources back first, so start() can reuse one instead of
  // making another.
  reap();
  auto voice = std::make_unique<Voice>();
  const VoiceId id = start(std::move(voice), settings);
  // When start() fails the id is 0, for which find() returns nullptr, and 0 goes to the caller.
  if (Voice* started = find(id)) {
    alSourcei(started->source, AL_BUFFER, static_cast<ALint>(clips_[static_cast<std::size_t>(clip - 1)]));
    alSourcePlay(started->source);
  }
  return id;
}

VoiceId Mixer::stream(std::unique_ptr<StreamSource> source, const VoiceSettings& settings) {
  if (!context_ || !source) return 0;
  Current current(*this);
  reap();
  auto voice = std::make_unique<Voice>();
  voice->stream = std::make_unique<Stream>();
  voice->stream->source = std::move(source);
  VoiceSettings streamed = settings;
  if (voice->stream->source->channels() != 1) streamed.positional = false;  // OpenAL places mono only
  return start(std::move(voice), streamed);
}

// The mixer keeps ownership: the pointer is good only until the voice is stopped or the mixer
// destroyed.
StreamSource* Mixer::streamOf(VoiceId voice) const {
  Voice* found = find(voice);
  return found && found->stream ? found->stream->source.get() : nullptr;
}

Mixer::Voice* Mixer::find(VoiceId voice) const {
  if (voice == 0) return nullptr;
  for (const auto& v : voices_)
    if (v->id == voice) return v.get();
  return nullptr;
}

void Mixer::applyGain(Voice& voice) {
  // A voice at 0.5 on a bus at 0.4 gets 0.2. The master volume is left out because it sits on the
  // listener, which scales the whole mix.
  alSourcef(voice.source, AL_GAIN, voice.gain * buses_[static_cast<int>(voice.bus)]);
}

void Mixer::setGain(VoiceId voice, float gain) {
  Voice* found = find(voice);
  if (!found) return;
  Current current(*this);
  found->gain = unit(gain);
  applyGain(*found);
}

void Mixer::setPitch(VoiceId voice, float pitch) {
  Voice* found = find(voice);
  // A pitch that is not finite leaves the old one in place. The upper limit below is also what
  // feed() reckons with when it decides how far to fill ahead.
  if (!found || !std::isfinite(pitch)) return;
  Current current(*this);
  alSourcef(found->source, AL_PITCH, std::clamp(pitch, 0.25f, highestPitch));
}

void Mixer::place(VoiceId voice, const glm::vec3& position, const glm::vec3& velocity) {
  Voice* found = find(voice);
  if (!found) return;
  Current current(*this);
  const glm::vec3 p = finite(position);
  const glm::vec3 v = finite(velocity);
  alSource3f(found->source, AL_POSITION, p.x, p.y, p.z);
  alSource3f(found->source, AL_VELOCITY, v.x, v.y, v.z);
}

bool Mixer::playing(VoiceId voice) const {
  Voice* found = find(voice);
  if (!found) return false;
  // A stream's source may not have started yet or may have run dry between renders, so its OpenAL
  // state says nothing about whether the voice is over.
  if (found->stream) return true;
  Current current(*this);
  ALint state = AL_STOPPED;
  alGetSourcei(found->source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING || state == AL_INITIAL;
}

// Leaves the source stopped and empty for start() to reuse. The voice stays in voices_, so the
// caller has to erase it.
void Mixer::release(Voice& voice) {
  alSourceStop(voice.source);
  if (voice.stream) {
    // Stopped, every queued buffer counts as played: all of them come back to be deleted.
    std::vector<unsigned>& buffers = voice.stream->spare;
    ALint processed = 0;
    alGetSourcei(voice.source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(voice.source, 1, &buffer);
      buffers.push_back(buffer);
    }
    alSourcei(voice.source, AL_BUFFER, 0);
    if (!buffers.empty()) alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
  } else {
    // Only detached: the buffer belongs to clips_, and other voices may be playing it.
    alSourcei(voice.source, AL_BUFFER, 0);
  }
  freeSources_.push_back(voice.source);
}

void Mixer::stop(VoiceId voice) {
  auto at = std::find_if(voices_.begin(), voices_.end(), [&](const auto& v) { return v->id == voice; });
  if (at == voices_.end()) return;
  Current current(*this);
  release(**at);
  voices_.erase(at);
}

void Mixer::stopAll() {
  if (!context_) return;
  Current current(*this);
  for (auto& voice : voices_) release(*voice);
  voices_.clear();
}

int Mixer::voicesPlaying() const {
  int count = 0;
  for (const auto& voice : voices_) count += playing(voice->id) ? 1 : 0;
  return count;
}

void Mixer::reap() {
  for (auto it = voices_.begin(); it != voices_.end();) {
    // Streams are passed over, since only stop() and stopAll() end them.
    if ((*it)->stream || playing((*it)->id)) {
      ++it;
      continue;
    }
    release(**it);
    it = voices_.erase(it);
  }
}

void Mixer::setListener(const glm::vec3& position, const glm::vec3& velocity, const glm::vec3& forward,
                        const glm::vec3& up) {
  if (!context_) return;
  Current current(*this);
  const glm::vec3 p = finite(position);
  const glm::vec3 v = finite(velocity);
  alListener3f(AL_POSITION, p.x, p.y, p.z);
  alListener3f(AL_VELOCITY, v.x, v.y, v.z);
  // Flips z as finite() does, but does not use it: finite() would turn a bad direction into a zero
  // vector, which faces nowhere. The old orientation is kept instead.
  const float orientation[] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
  if (isFinite(forward) && isFinite(up)) alListenerfv(AL_ORIENTATION, orientation);
}

void Mixer::setMasterGain(float gain) {
  master_ = unit(gain);
  if (!context_) return;
  Current current(*this);
  alListenerf(AL_GAIN, master_);
}

void Mixer::setBusGain(Bus bus, float gain) {
  const int index = static_cast<int>(bus);
  if (index < 0 || index >= busCount) return;
  // Stored even when no voice uses the bus, or there is no context; start() reads it for later
  // voices through applyGain().
  buses_[index] = unit(gain);
  if (!context_) return;
  Current current(*this);
  for (auto& voice : voices_)
    if (voice->bus == bus) applyGain(*voice);
}

// Keeps a stream's queue ahead of what the coming render can take (at the highest pitch).
void Mixer::feed(Voice& voice, int frames) {
  // Takes back the buffers played out, counts the frames still unplayed, then generates blocks
  // until there are enough. It must run before the mix, as nothing can add to the queue during it.
  Stream& stream = *voice.stream;
  const ALuint source = voice.source;
  ALint processed = 0;
  alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
  for (; processed > 0; --processed) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source, 1, &buffer);
    stream.spare.push_back(buffer);
    // Buffers come off the queue oldest first, so the front entry is the one that belongs to this
    // buffer.
    if (!stream.queuedFrames.empty()) stream.queuedFrames.erase(stream.queuedFrames.begin());
  }
  ALint offset = 0;
  alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
  // The offset counts from the start of the queue: with two blocks queued and 200 frames played,
  // 1024 - 200 = 824 are ahead.
  int ahead = -offset;
  for (int queued : stream.queuedFrames) ahead += queued;
  const int channels = stream.source->channels() == 2 ? 2 : 1;
  // A render of 1024 frames can use up 2048 at the highest pitch; one block to spare makes 2560,
  // so an empty queue gets five blocks.
  const int wanted = static_cast<int>(std::ceil(frames * highestPitch)) + blockFrames;
  while (ahead < wanted) {
    // Zeroed each time, so frames the generator leaves unwritten are silent instead of repeating
    // the last block.
    stream.scratch.assign(static_cast<std::size_t>(blockFrames * channels), 0.0f);
    stream.source->fill(stream.scratch.data(), blockFrames);
    ALuint buffer = 0;
    if (!stream.spare.empty()) {
      buffer = stream.spare.back();
      stream.spare.pop_back();
    } else {
      alGenBuffers(1, &buffer);
    }
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32,
                 stream.scratch.data(), static_cast<ALsizei>(stream.scratch.size() * sizeof(float)),
                 options_.rate);
    alSourceQueueBuffers(source, 1, &buffer);
    stream.queuedFrames.push_back(blockFrames);
    ahead += blockFrames;
  }
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  // Starts a new stream, and restarts one whose queue ran dry: OpenAL stops such a source, and
  // adding buffers does not set it going again.
  if (state != AL_PLAYING) alSourcePlay(source);
}

void Mixer::render(float* out, int frames) {
  if (frames <= 0) return;
  if (!device_) {
    // Two floats a frame, so the caller gets a full buffer of silence.
    std::fill(out, out + 2 * frames, 0.0f);
    return;
  }
  Current current(*this);
  for (auto& voice : voices_)
    if (voice->stream) feed(*voice, frames);
  alcRenderSamplesSOFT(deviceOf(device_), out, frames);
  // After the mix, so a clip that ended within these frames gives its source back at once.
  reap();
}

}  // namespace audio
