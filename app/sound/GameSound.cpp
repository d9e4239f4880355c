/*
 * Watches the game world once a frame and turns what changed into mixer voices. render sets the
 * levels and the listener, lets the follow methods start, move and stop voices, and then mixes the
 * samples due by the real-time clock for the capture and the output. Most triggers compare an
 * object with what was remembered of it last frame, so a first sighting usually only records a
 * starting value. Clips are synthesised on other threads from the constructor on and collected at
 * the first lookup. sceneUnloaded forgets what belongs to the scene's objects.
 */
#include "app/sound/GameSound.h"

#include <algorithm>
#include <cmath>

#include "app/sound/ClipBook.h"
#include "app/sound/Composer.h"
#include "app/sound/DieselEngine.h"
#include "app/sound/MusicStream.h"
#include "core/GameManager.h"
#include "core/kargosistem.h"
#include "core/targetChangeColor.h"
#include "core/win.h"
#include "driving/SkidMarks.h"
#include "menu/MainMenu.h"
#include "menu/MixerSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/kit/CheckpointGate.h"
#include "platform/kit/CollisionCounter.h"
#include "platform/kit/ForkPlatform.h"
#include "platform/kit/LevelCompletePanel.h"
#include "platform/kit/TrailerCoupling.h"
#include "platform/kit/VehicleDrive.h"
#include "platform/physics/Wheel.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"

namespace app {

namespace {

// The source clip that followSources answers with composed music instead of a ClipBook clip.
constexpr std::string_view radioClip = "radio";
// A frame longer than this (the app was away) is not made up for: the mix goes on from now.
constexpr double longestFrame = 0.25;
constexpr float fastestSound = 80.0f;  // m/s: a faster move is a jump (a camera switch, a reset)
constexpr float pauseFade = 0.3f;      // seconds the world's sounds take to fade in a pause

// Written as a negated comparison so that a NaN duration is caught along with zero. At 1/60 s, a
// move of 0.5 m gives 30 m/s, while one of 3 m gives 180 m/s and counts as standing still.
glm::vec3 velocityOf(const glm::vec3& from, const glm::vec3& to, float seconds) {
  if (!(seconds > 0.0f)) return glm::vec3(0.0f);
  const glm::vec3 v = (to - from) / seconds;
  return glm::length(v) > fastestSound ? glm::vec3(0.0f) : v;
}

// These beds play without a position and keep their level in a pause, unlike a scene's other
// clips.
bool isAmbience(std::string_view clip) {
  return clip == ClipBook::menuAmbience || clip == ClipBook::mapAmbience || clip == ClipBook::garageAmbience;
}

}  // namespace

// What is remembered of one audio source between frames: the clip its voice was started for, and
// the place and play time that the next frame compares with. Voice 0 means none.
struct GameSound::SourceVoice {
  audio::VoiceId voice = 0;
  std::string clip;
  bool wasPlaying = false;
  double lastTime = 0.0;
  glm::vec3 at{0.0f};
};

// One truck's running voices and last-seen values. knocksSeen of -1 means no count has been read
// yet, so knocks from before the first frame stay silent; placed does the same for the velocity.
struct GameSound::TruckVoices {
  Gearbox gearbox;
  audio::VoiceId engine = 0;
  audio::VoiceId beeper = 0;
  audio::VoiceId skid = 0;
  audio::VoiceId hydraulics = 0;
  glm::vec3 at{0.0f};
  bool placed = false;
  bool rolled = false;  // moving since the last stop: the next stop hisses
  int knocksSeen = -1;
  double lastKnock = -1.0;
  std::map<int, float> forkHeights;
};

// Starts one task per clip, in the order of names(), which takeClips relies on to match results to
// names. Without a working mixer no clip is made, though the capture has been opened by then.
GameSound::GameSound(GameSoundOptions options) : mixer_(audio::MixerOptions{options.rate, false}) {
  if (!options.capture.empty()) capture_.open(options.capture, mixer_.rate(), captureError_);
  if (!mixer_.ready()) return;
  const int rate = mixer_.rate();
  for (std::string_view name : ClipBook::names())
    clipsMaking_.push_back(
        std::async(std::launch::async, [name, rate] { return ClipBook::make(name, rate); }));
}

// Waits for whatever is still being synthesised, so the first lookup can hold up its frame. The
// emptied list makes later calls return at once.
void GameSound::takeClips() {
  if (clipsMaking_.empty()) return;
  const std::vector<std::string_view>& names = ClipBook::names();
  for (std::size_t i = 0; i < clipsMaking_.size(); ++i)
    clips_.emplace(std::string(names[i]), mixer_.addClip(clipsMaking_[i].get()));
  clipsMaking_.clear();
}

GameSound::~GameSound() {
  finishCapture();
}

// A mixer that could not start takes precedence over a capture error.
std::string GameSound::why() const {
  if (!mixer_.ready()) return mixer_.failure();
  return captureError_;
}

bool GameSound::finishCapture() {
  return capture_.close();
}

// Returns 0 for a name that has no clip.
audio::ClipId GameSound::clip(std::string_view name) {
  takeClips();
  auto found = clips_.find(name);
  return found == clips_.end() ? 0 : found->second;
}

audio::VoiceId GameSound::playClip(std::string_view name, const audio::VoiceSettings& settings) {
  return mixer_.play(clip(name), settings);
}

// Plays a sound for the player rather than from a place in the world. It ignores worldGain_, so a
// click in a pause menu is still heard.
void GameSound::cue(std::string_view name, float gain) {
  audio::VoiceSettings settings;
  settings.positional = false;
  settings.gain = gain;
  playClip(name, settings);
}

// Clears the caller's handle as well, so repeated calls do nothing and the next keepLoop starts
// afresh.
void GameSound::stopLoop(audio::VoiceId& voice) {
  if (voice) mixer_.stop(voice);
  voice = 0;
}

// Called every frame for as long as the sound should last. A running voice only gets its new gain
// and place; a missing or ended one is started, and only then does the bus matter.
void GameSound::keepLoop(audio::VoiceId& voice, std::string_view name, float gain, const glm::vec3& where,
                         const glm::vec3& velocity, audio::Bus bus) {
  if (voice && mixer_.playing(voice)) {
    mixer_.setGain(voice, gain);
    mixer_.place(voice, where, velocity);
    return;
  }
  audio::VoiceSettings settings;
  settings.bus = bus;
  settings.loop = true;
  settings.gain = gain;
  settings.position = where;
  settings.velocity = velocity;
  voice = playClip(name, settings);
}

void GameSound::applyLevels(engine::World& world) {
  // Read again every frame, so a changed setting is heard at once. A switch turned off silences
  // its bus and leaves the stored level alone.
  const SoundLevels levels = MixerSettings::stored(world.prefs());
  mixer_.setMasterGain(levels.master);
  mixer_.setBusGain(audio::Bus::music, levels.musicOn ? levels.music : 0.0f);
  mixer_.setBusGain(audio::Bus::effects, levels.soundOn ? levels.effects : 0.0f);
  mixer_.setBusGain(audio::Bus::engine, levels.soundOn ? levels.engine : 0.0f);
  if (levels.headphones != headphones_) {
    headphones_ = levels.headphones;
    mixer_.setHrtf(headphones_);
  }
  // A paused game's world goes quiet; the real-time clock runs on, so the fade does too.
  const float target = world.time().timeScale == 0.0f ? 0.0f : 1.0f;
  // At 60 frames a second a step is 0.0167 / 0.3, about 0.056, so a full fade takes 18 frames. The
  // min and max stop it exactly at the target, which the later tests for a gain above zero depend
  // on.
  const float step = world.time().realFrameTime / pauseFade;
  worldGain_ =
      target > worldGain_ ? std::min(target, worldGain_ + step) : std::max(target, worldGain_ - step);
}

// Hears from the live camera that draws to the screen with the greatest depth; on a tie the later
// one wins. With no such camera the listener stays where it was.
void GameSound::listen(engine::World& world, float seconds) {
  std::vector<render::Camera*> cameras;
  world.findLive(cameras, [](const render::Camera& camera) { return !camera.renderTarget; });
  const render::Camera* drawing = nullptr;
  for (const render::Camera* camera : cameras)
    if (!drawing || camera->depth >= drawing->depth) drawing = camera;
  if (!drawing) return;
  // The inverse of the view matrix holds the camera's axes and place in world space: column 3 is
  // the position, column 1 up, and column 2 points backwards, hence the minus sign.
  const glm::mat4 toWorld = glm::inverse(drawing->viewMatrix());
  const glm::vec3 at(toWorld[3]);
  const glm::vec3 forward = glm::normalize(-glm::vec3(toWorld[2]));
  const glm::vec3 up = glm::normalize(glm::vec3(toWorld[1]));
  // The first frame of a scene has no earlier position to measure from, so the listener starts at
  // rest.
  const glm::vec3 velocity = listenerPlaced_ ? velocityOf(listenerAt_, at, seconds) : glm::vec3(0.0f);
  mixer_.setListener(at, velocity, forward, up);
  listenerAt_ = at;
  listenerPlaced_ = true;
}

// Entries move from sources_ to kept as their sources are found. What remains in sources_
// afterwards belongs to sources no longer live, and its voices are stopped at the end.
void GameSound::followSources(engine::World& world) {
  std::vector<audio::AudioSource*> live;
  world.findLive(live);
  std::map<int, std::unique_ptr<SourceVoice>> kept;
  const float seconds = world.time().frameTime;
  for (audio::AudioSource* source : live) {
    auto found = sources_.find(source->id());
    std::unique_ptr<SourceVoice> entry =
        found != sources_.end() ? std::move(found->second) : std::make_unique<SourceVoice>();
    const glm::vec3 at = source->transform().position();
    const glm::vec3 velocity = entry->wasPlaying ? velocityOf(entry->at, at, seconds) : glm::vec3(0.0f);
    entry->at = at;
    const double time = source->time();
    const bool playing = source->isPlaying() && !source->mute;
    // A muted source counts as not playing. When it is unmuted an ordinary clip starts from its
    // beginning, while the radio is sought to the source's time. A changed clip stops here and the
    // new one starts further down in the same frame.
    if (!playing || entry->clip != source->clip) {
      stopLoop(entry->voice);
      entry->wasPlaying = false;
      entry->clip = source->clip;
    }
    if (playing) {
      const bool music = source->clip == radioClip;
      if (music) {
        // The radio's pieces share its clip's length (three minutes: one each).
        MusicStream* radio =
            entry->voice ? dynamic_cast<MusicStream*>(mixer_.streamOf(entry->voice)) : nullptr;
        if (!radio) {
          std::vector<MusicTrack> tracks;
          for (const MusicStyle& style : Composer::radioStyles()) tracks.push_back(Composer::compose(style));
          // A 180 s clip shared by three tracks gives each a slot of 60 s.
          const double slot =
              source->clipLength > 0.0f ? source->clipLength / static_cast<double>(tracks.size()) : 0.0;
          auto stream = std::make_unique<MusicStream>(std::move(tracks), mixer_.rate(), slot);
          radio = stream.get();
          // Sought before the mixer takes the stream, so its first sample already matches the
          // source's time.
          radio->seek(time);
          audio::VoiceSettings settings;
          settings.bus = audio::Bus::music;
          settings.positional = false;
          settings.gain = source->volume();
          entry->voice = mixer_.stream(std::move(stream), settings);
        } else if (std::abs(std::fmod(radio->position(), radio->length()) -
                            std::fmod(time, radio->length())) > 0.5) {
          // Both times are wrapped to the radio's length before they are compared. Drift of up to
          // half a second between the game's clock and the stream is left alone, as each seek
          // breaks the music.
          radio->seek(time);  // played again from its start
        }
        // No worldGain_ here: the radio plays on through a pause.
        mixer_.setGain(entry->voice, source->volume());
      } else {
        // A clip that is played again starts again; one that ran out before its source did stays quiet.
        const bool again = entry->wasPlaying && time + 0.05 < entry->lastTime && !source->loop;
        // A play time that went back by more than 0.05 s means a restart: 0.02 after 1.20 does.
        // Looping sources are left out because their time goes back at each turn.
        if (!entry->wasPlaying || again) {
          stopLoop(entry->voice);
          audio::VoiceSettings settings;
          settings.positional = !isAmbience(source->clip);
          // A clip that ClipBook lists as a loop repeats even when its source does not ask for it.
          settings.loop = source->loop || ClipBook::loops(source->clip);
          settings.gain = source->volume() * (settings.positional ? worldGain_ : 1.0f);
          settings.position = at;
          settings.referenceDistance = 12.0f;
          entry->voice = playClip(source->clip, settings);
          if (!clip(source->clip) &&
              std::find(unknownClips_.begin(), unknownClips_.end(), source->clip) == unknownClips_.end()) {
            // Remembered by name, so each clip is logged once however many sources use it.
            unknownClips_.push_back(source->clip);
            world.log().write("sound: no sound is made for the clip '" + source->clip + "'");
          }
        } else if (entry->voice) {
          // Uses the same gain rule as at the start of the voice, so the pause fade reaches clips
          // already playing.
          mixer_.setGain(entry->voice, source->volume() * (isAmbience(source->clip) ? 1.0f : worldGain_));
          mixer_.place(entry->voice, at, velocity);
        }
      }
      entry->wasPlaying = true;
    }
    entry->lastTime = time;
    kept.emplace(source->id(), std::move(entry));
  }
  // Entries taken over above were moved from and are null here; only those of vanished sources
  // still hold a voice.
  for (auto& [id, gone] : sources_)
    if (gone) stopLoop(gone->voice);
  sources_ = std::move(kept);
}

// Updates one truck's voices. The gearbox comes first, because the engine's revs and load and the
// reverse beeper are read from it.
void GameSound::followTruck(engine::World& world, kit::VehicleDrive& truck, TruckVoices& voices,
                            float seconds) {
  const engine::Transform& body = truck.transform();
  const glm::vec3 at = body.position();
  const glm::vec3 velocity = voices.placed ? velocityOf(voices.at, at, seconds) : glm::vec3(0.0f);
  voices.at = at;
  voices.placed = true;
  const float speed = truck.forwardSpeed();
  // Stands in when no wheel is driven; with several driven wheels the last one's radius is used.
  float radius = 0.5f;
  for (const auto& wheel : truck.wheels())
    if (wheel && wheel->driven()) radius = wheel->radius();
  voices.gearbox.update(seconds, speed, truck.throttle(), radius);

  // The engine.
  auto* diesel = voices.engine ? dynamic_cast<DieselEngine*>(mixer_.streamOf(voices.engine)) : nullptr;
  // Made on the truck's first frame, or again if its voice no longer has a diesel stream. It
  // begins at idle revs and glides from there to the gearbox's.
  if (!diesel) {
    auto made = std::make_unique<DieselEngine>(mixer_.rate(), voices.gearbox.settings().idleRpm);
    diesel = made.get();
    audio::VoiceSettings settings;
    settings.bus = audio::Bus::engine;
    settings.position = at;
    settings.referenceDistance = 8.0f;
    settings.gain = worldGain_;
    voices.engine = mixer_.stream(std::move(made), settings);
  }
  diesel->set(voices.gearbox.rpm(), voices.gearbox.load());
  // In a pause the engine goes on at zero gain, unlike the beeper and the skid, which are stopped
  // once the fade ends.
  mixer_.setGain(voices.engine, worldGain_);
  mixer_.place(voices.engine, at, velocity);

  // The reverse beeper, at the back.
  const glm::vec3 back = body.toWorld(glm::vec3(0.0f, 1.0f, -3.0f));
  if (voices.gearbox.gear() < 0 && worldGain_ > 0.0f)
    keepLoop(voices.beeper, ClipBook::beeper, 0.7f * worldGain_, back, velocity);
  else
    stopLoop(voices.beeper);

  // The air brake lets its air out once the truck has stopped.
  if (std::abs(speed) > 2.0f) voices.rolled = true;
  // The two thresholds lie far apart so that creeping does not hiss: a truck that reached 5 hisses
  // once when it falls below 0.4, one that edges along at 1 does not.
  if (voices.rolled && std::abs(speed) < 0.4f) {
    voices.rolled = false;
    audio::VoiceSettings settings;
    settings.position = at;
    settings.gain = 0.8f * worldGain_;
    playClip(ClipBook::brakeHiss, settings);
  }

  // The tyres, while the skid marks are being laid: louder the more they slide.
  std::vector<SkidMarks*> marks;
  // Only marks attached below this truck count, so another truck's skid is not heard here.
  world.findLive(marks, [&](const SkidMarks& m) { return m.transform().isChildOf(body) && m.sliding(); });
  float skid = 0.0f;
  glm::vec3 where(0.0f);
  for (const SkidMarks* mark : marks) {
    const float slip =
        mark->CorrespondingCollider ? std::abs(mark->CorrespondingCollider->sidewaysSlip()) : 0.0f;
    // The wheel that slides most sets the level. With onSlip at 0.2 a slip of 0.35 gives 0.4 + 2 *
    // 0.15 = 0.7, and full level is reached 0.3 above onSlip.
    skid = std::max(skid, std::clamp(0.4f + 2.0f * (slip - mark->onSlip), 0.4f, 1.0f));
    where += mark->transform().position();
  }
  // A skid above zero means at least one mark was found, so the division that averages their
  // positions has a nonzero count.
  if (skid > 0.0f && worldGain_ > 0.0f)
    keepLoop(voices.skid, ClipBook::skid, skid * worldGain_, where / static_cast<float>(marks.size()),
             velocity);
  else
    stopLoop(voices.skid);

  // Knocks, by how fast the truck met what it hit.
  if (const auto* counter = truck.component<kit::CollisionCounter>()) {
    // Knocks within 0.1 s of the last one heard are left out, so a scrape does not rattle. Several
    // knocks in one frame make one sound.
    if (voices.knocksSeen >= 0 && counter->knocks() > voices.knocksSeen &&
        world.time().time - voices.lastKnock > 0.1) {
      const float impact = counter->lastKnockSpeed();
      if (impact >= 0.3f) {
        // Maps 0.3..5.8 to 0..1. An impact of 2.5 gives 0.4, so the middle clip at a gain of 0.35
        // + 0.65 * 0.4 = 0.61; the crash starts at about 3.9.
        const float strength = std::clamp((impact - 0.3f) / 5.5f, 0.0f, 1.0f);
        audio::VoiceSettings settings;
        settings.position = at;
        settings.referenceDistance = 10.0f;
        settings.gain = (0.35f + 0.65f * strength) * worldGain_;
        playClip(strength < 0.3f    ? ClipBook::impactBump
                 : strength < 0.65f ? ClipBook::impactKnock
                                    : ClipBook::impactCrash,
                 settings);
        voices.lastKnock = world.time().time;
      }
    }
    // Taken over even when nothing was played, so a knock that was skipped is not heard late.
    voices.knocksSeen = counter->knocks();
  }

  // The fork's hydraulics while it moves.
  std::vector<kit::ForkPlatform*> forks;
  world.findLive(forks, [&](const kit::ForkPlatform& f) { return f.transform().isChildOf(body); });
  bool moving = false;
  bool raising = false;
  glm::vec3 forkAt = at;
  for (const kit::ForkPlatform* fork : forks) {
    const float height = fork->height();
    auto seen = voices.forkHeights.find(fork->id());
    // A fork seen for the first time has no height to compare with and counts as still. The small
    // margin ignores rounding in the height. If several move, the last decides place and
    // direction.
    if (seen != voices.forkHeights.end() && std::abs(seen->second - height) > 1e-5f) {
      moving = true;
      raising = height > seen->second;
      forkAt = fork->transform().position();
    }
    voices.forkHeights[fork->id()] = height;
  }
  if (moving) {
    keepLoop(voices.hydraulics, ClipBook::hydraulics, 0.7f * worldGain_, forkAt, velocity);
    // Set after keepLoop, which may only just have started the voice; a falling fork sounds lower
    // than a rising one.
    mixer_.setPitch(voices.hydraulics, raising ? 1.0f : 0.85f);
  } else {
    stopLoop(voices.hydraulics);
  }
}

// Hands entries over as followSources does, then stops all four voices of trucks that are gone.
void GameSound::followTrucks(engine::World& world, float seconds) {
  std::vector<kit::VehicleDrive*> live;
  world.findLive(live);
  std::map<int, std::unique_ptr<TruckVoices>> kept;
  for (kit::VehicleDrive* truck : live) {
    auto found = trucks_.find(truck->id());
    std::unique_ptr<TruckVoices> voices =
        found != trucks_.end() ? std::move(found->second) : std::make_unique<TruckVoices>();
    followTruck(world, *truck, *voices, seconds);
    kept.emplace(truck->id(), std::move(voices));
  }
  for (auto& [id, gone] : trucks_) {
    if (!gone) continue;
    stopLoop(gone->engine);
    stopLoop(gone->beeper);
    stopLoop(gone->skid);
    stopLoop(gone->hydraulics);
  }
  trucks_ = std::move(kept);
}

void GameSound::followEvents(engine::World& world) {
  // A trailer coupled.
  std::vector<kit::TrailerCoupling*> couplings;
  world.findLive(couplings);
  for (const kit::TrailerCoupling* coupling : couplings) {
    auto seen = coupled_.find(coupling->id());
    // Sounds only on the change from uncoupled to coupled; a trailer already coupled when first
    // seen is silent.
    if (seen != coupled_.end() && !seen->second && coupling->coupled()) {
      audio::VoiceSettings settings;
      settings.position = coupling->trailer ? coupling->trailer->transform().toWorld(coupling->towEye)
                                            : coupling->transform().position();
      settings.gain = 0.9f;
      playClip(ClipBook::couplingClunk, settings);
    }
    coupled_[coupling->id()] = coupling->coupled();
  }

  // A gate shown last frame and hidden now was passed (one removed with its scene is gone).
  for (const auto& gate : gates_)
    if (gate && !gate->isLive()) {
      // One cue is enough when several gates vanish in the same frame.
      cue(ClipBook::gate, 0.7f);
      break;
    }
  std::vector<kit::CheckpointGate*> gates;
  world.findLive(gates);
  // Rebuilt from the live gates only, so a gate that was hidden is cued once.
  gates_.clear();
  for (kit::CheckpointGate* gate : gates) gates_.emplace_back(gate);

  // A cargo delivered.
  GameManager* manager = GameManager::Instance.get();
  // A new manager sets the starting count without a cue, so cargo it already holds is not
  // announced. Several deliveries within one frame share a cue.
  if (manager != manager_.get()) {
    manager_ = engine::Handle<engine::Component>(manager);
    deliveredSeen_ = manager ? manager->collectedCargo() : -1;
  } else if (manager && manager->collectedCargo() > deliveredSeen_) {
    deliveredSeen_ = manager->collectedCargo();
    cue(ClipBook::delivery, 0.8f);
  }

  // A level's success panel shown.
  std::vector<engine::SceneObject*> panels;
  std::vector<win*> goals;
  world.findLive(goals);
  for (const win* goal : goals)
    if (goal->levelbasarili) panels.push_back(goal->levelbasarili.get());
  std::vector<targetChangeColor*> zones;
  world.findLive(zones);
  for (const targetChangeColor* zone : zones)
    if (zone->finish) panels.push_back(zone->finish.get());
  std::vector<kargosistem*> dropOffs;
  world.findLive(dropOffs);
  for (const kargosistem* dropOff : dropOffs)
    if (dropOff->finish) panels.push_back(dropOff->finish.get());
  for (const auto* panel : world.findAll<kit::LevelCompletePanel>()) panels.push_back(&panel->object());
  bool completed = false;
  for (const engine::SceneObject* panel : panels) {
    const bool shown = panel->effectiveActive();
    // A panel found only while shown (the kit's own panel) is new when it turns up mid-scene.
    auto seen = shown_.find(panel->id());
    // A panel never seen before counts as hidden only after the scene's first frame, so one that
    // is open from the start plays nothing. A panel listed twice cannot trigger twice: the first
    // pass has already updated shown_.
    const bool hiddenBefore = seen == shown_.end() ? framesInScene_ > 0 : !seen->second;
    if (hiddenBefore && shown) completed = true;
    shown_[panel->id()] = shown;
  }
  if (completed) cue(ClipBook::levelComplete, 0.8f);

  // A button worked: its use count moved since last frame (it may have hidden itself since).
  bool clicked = false;
  for (const auto& [button, before] : buttons_)
    if (button && button->uses() > before) clicked = true;
  std::vector<ui::Button*> buttons;
  world.findLive(buttons);
  // Counts are retaken after the comparison. A button that has just appeared enters with its
  // present count, so its earlier uses make no click.
  buttons_.clear();
  for (ui::Button* button : buttons)
    buttons_.emplace_back(engine::Handle<ui::Button>(button), button->uses());
  if (clicked) cue(ClipBook::click, 0.6f);
}

// Plays while a main menu is live and no game manager is. sceneUnloaded leaves this voice alone,
// so the piece runs on if the next scene is a menu too.
void GameSound::followMenuMusic(engine::World& world) {
  const bool menu = world.findFirstLive<MainMenu>() && !world.findFirstLive<GameManager>();
  if (!menu) {
    stopLoop(menuMusic_);
    return;
  }
  // The piece is composed only when the music starts, not in every frame.
  if (menuMusic_) return;
  auto stream = std::make_unique<MusicStream>(
      std::vector<MusicTrack>{Composer::compose(Composer::menuStyle())}, mixer_.rate());
  audio::VoiceSettings settings;
  settings.bus = audio::Bus::music;
  settings.positional = false;
  settings.gain = 0.8f;
  menuMusic_ = mixer_.stream(std::move(stream), settings);
}

// The number of samples comes from the total time since the start, not from each frame's length,
// so rounding errors do not add up. At 48000 Hz, 0.5 s makes 24000 due; with 23200 rendered, 800
// follow.
void GameSound::mix(engine::World& world) {
  const double now = world.time().realTime;
  // Set back by one frame, so the very first call already has samples to render.
  if (startedAt_ < 0.0) startedAt_ = now - world.time().realFrameTime;
  const int rate = mixer_.rate();
  const auto due = static_cast<long long>(std::llround((now - startedAt_) * rate));
  long long frames = due - rendered_;
  const auto most = static_cast<long long>(longestFrame * rate);
  if (frames > most) {
    // Moves the count forward past the lost time. After 2 s away at 48000 Hz, 84000 frames are
    // dropped and the last 12000 are rendered.
    rendered_ = due - most;
    frames = most;
  }
  // Two floats per frame, left and right. With nothing due the buffer is emptied, so it does not
  // keep the previous frame's sound.
  frame_.assign(static_cast<std::size_t>(std::max(0ll, frames) * 2), 0.0f);
  if (frames <= 0) return;
  mixer_.render(frame_.data(), static_cast<int>(frames));
  rendered_ += frames;
  capture_.write(frame_.data(), static_cast<int>(frames));
  if (output_) output_(frame_.data(), static_cast<int>(frames));
}

// The levels come first because the follow methods use worldGain_, and mixing comes last so that
// voices started now are heard in this frame. The frame counter moves only after followEvents,
// which must see 0 in a scene's first frame.
void GameSound::render(engine::World& world) {
  const float seconds = world.time().frameTime;
  applyLevels(world);
  listen(world, seconds);
  followSources(world);
  followTrucks(world, seconds);
  followEvents(world);
  followMenuMusic(world);
  mix(world);
  ++framesInScene_;
}

// Stops the voices before their handles are dropped; a loop would otherwise play on with nothing
// left to stop it. The cleared maps make the next scene's objects count as first seen.
void GameSound::sceneUnloaded(engine::World&) {
  for (auto& [id, entry] : sources_) stopLoop(entry->voice);
  sources_.clear();
  for (auto& [id, voices] : trucks_) {
    stopLoop(voices->engine);
    stopLoop(voices->beeper);
    stopLoop(voices->skid);
    stopLoop(voices->hydraulics);
  }
  trucks_.clear();
  shown_.clear();
  coupled_.clear();
  gates_.clear();
  buttons_.clear();
  framesInScene_ = 0;
  listenerPlaced_ = false;
}

// The world takes ownership, and the reference is good for as long as it keeps the object. A mixer
// that cannot start is logged and the game goes on.
GameSound& installGameSound(engine::World& world, GameSoundOptions options) {
  GameSound& sound = world.install(std::make_unique<GameSound>(std::move(options)));
  if (!sound.ready())
    world.log().write("sound: the mixer cannot start (" + sound.why() + "); the game plays silently");
  return sound;
}

}  // namespace app
