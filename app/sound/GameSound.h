#pragma once
// The game heard: each frame it looks at the world and has the platform's mixer play what a player
// hears there, then mixes the frame's share of samples (as many as the real-time clock moved on) and
// hands them to its outputs: the window's audio device, a WAV capture, a test. So the window, a
// headless run and a replay sound the same for the same frames.
//
// What sounds, and where it comes from:
//  - the scenes' audio sources: horns on the truck, the ambient beds, the free-roam radio (three
//    composed pieces, followed through play, pause, resume and stop);
//  - each truck (the kit's vehicle controller): its diesel engine through a gearbox model, the
//    reverse beeper in reverse, the air brake's hiss when it comes to a stop, the tyres' skid while
//    its skid marks are laid (louder with their slip), impacts by how hard it was hit, the fork's
//    hydraulics while the fork moves;
//  - a trailer being coupled, a checkpoint gate passed, a cargo delivered, a level completed, a button
//    clicked;
//  - music in the menu screens (a scene with a main menu and no level manager).
// The listener is on the camera that draws the screen (the last, by depth, without a texture of its
// own). While the game is paused the world's sounds fade out; music, the radio and clicks go on.
// Volumes and toggles come from the store each frame (MixerSettings). Sound never changes the game:
// it reads the world and writes nothing to it.

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/sound/Gearbox.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/WavWriter.h"
#include "platform/engine/Backend.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"

namespace audio {
class AudioSource;
}  // namespace audio

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace kit {
class VehicleDrive;
}  // namespace kit

namespace app {

class DieselEngine;
class MusicStream;

struct GameSoundOptions {
  int rate = 48000;
  std::filesystem::path capture;  // the mix goes into this WAV file too; empty: no capture
};

class GameSound final : public engine::Backend {
 public:
  using Output = std::function<void(const float* stereo, int frames)>;

  explicit GameSound(GameSoundOptions options = {});
  GameSound(const GameSound&) = delete;
  GameSound& operator=(const GameSound&) = delete;
  ~GameSound() override;

  // False when the mixer could not start (then all is silence); why() says what failed.
  bool ready() const { return mixer_.ready(); }
  std::string why() const;
  // Also false when the capture file could not be made.
  bool capturing() const { return capture_.isOpen(); }
  // Completes the capture file; false when it could not be written whole.
  bool finishCapture();

  // Where each frame's samples go besides the capture (the window's device).
  void setOutput(Output output) { output_ = std::move(output); }
  // The samples of the last frame (stereo, interleaved).
  const std::vector<float>& lastFrame() const { return frame_; }
  audio::Mixer& mixer() { return mixer_; }
  int rate() const { return mixer_.rate(); }

  void render(engine::World& world) override;
  void sceneUnloaded(engine::World& world) override;

 private:
  struct SourceVoice;
  struct TruckVoices;
  struct Cue;

  void applyLevels(engine::World& world);
  void listen(engine::World& world, float seconds);
  void followSources(engine::World& world);
  void followTrucks(engine::World& world, float seconds);
  void followTruck(engine::World& world, kit::VehicleDrive& truck, TruckVoices& voices, float seconds);
  void followEvents(engine::World& world);
  void followMenuMusic(engine::World& world);
  void mix(engine::World& world);

  audio::ClipId clip(std::string_view name);
  audio::VoiceId playClip(std::string_view name, const audio::VoiceSettings& settings);
  // A cue for the player (a gate, a delivery, a click): heard as the player's own, on the effects bus.
  void cue(std::string_view name, float gain);
  void stopLoop(audio::VoiceId& voice);
  // Starts the looping clip when it does not play, or sets its gain and place when it does.
  void keepLoop(audio::VoiceId& voice, std::string_view name, float gain, const glm::vec3& where,
                const glm::vec3& velocity, audio::Bus bus = audio::Bus::effects);

  audio::Mixer mixer_;
  audio::WavWriter capture_;
  std::string captureError_;
  Output output_;
  std::vector<float> frame_;
  long long rendered_ = 0;   // frames mixed since the start
  double startedAt_ = -1.0;  // the real-time clock at the first frame
  std::map<std::string, audio::ClipId, std::less<>> clips_;
  // The clips being made, one thread each, in ClipBook's order: made while the window opens, given
  // to the mixer (in that order) when the first is wanted.
  std::vector<std::future<std::vector<float>>> clipsMaking_;
  void takeClips();
  std::vector<std::string> unknownClips_;  // told once each
  float worldGain_ = 1.0f;                 // fades the world's sounds out in a pause
  bool headphones_ = false;

  glm::vec3 listenerAt_{0.0f};
  bool listenerPlaced_ = false;

  std::map<int, std::unique_ptr<SourceVoice>> sources_;  // by the source's id
  std::map<int, std::unique_ptr<TruckVoices>> trucks_;   // by the controller's id
  std::map<int, bool> shown_;  // level-complete panels' objects by id: shown last frame
  std::vector<std::pair<engine::Handle<ui::Button>, int>> buttons_;  // live last frame, with their uses
  std::vector<engine::Handle<engine::Component>> gates_;             // gates shown last frame
  std::map<int, bool> coupled_;                                      // trailer couplings by id
  long long framesInScene_ = 0;                                      // frames heard since the scene loaded
  int deliveredSeen_ = -1;
  int managerSeen_ = 0;
  audio::VoiceId menuMusic_ = 0;
  engine::Handle<engine::Component> manager_;
};

// Puts the game's sound into the world (before its first frame). When it cannot sound it says so in
// one line of the world's log and the game plays on silently.
GameSound& installGameSound(engine::World& world, GameSoundOptions options = {});

}  // namespace app
