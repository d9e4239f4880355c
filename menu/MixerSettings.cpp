/*
 * Moves the mixer's values between the preference store and the controls of the settings screen.
 * At start the stored levels are read into a SoundLevels and shown; after that each setter writes
 * its own key. Volumes are held from 0 to 1 both when read and when written, so a value put in the
 * store by other means is still brought into range.
 */
#include "menu/MixerSettings.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/Vocabulary.h"
#include "platform/engine/World.h"

namespace {

// A stored 1.4 reads as 1.0 and -0.2 as 0.0. The finite test comes first because std::clamp would
// hand a NaN straight back; an infinity also gives the fallback, not an end of the range.
float volumeAt(const prefs::PrefStore& prefs, std::string_view key, float fallback) {
  const float stored = prefs.floatValue(key, fallback);
  return std::isfinite(stored) ? std::clamp(stored, 0.0f, 1.0f) : fallback;
}

// A NaN or infinite volume is dropped, which leaves the value stored before in place.
void storeVolume(prefs::PrefStore& prefs, std::string_view key, float volume) {
  if (std::isfinite(volume)) prefs.setFloat(key, std::clamp(volume, 0.0f, 1.0f));
}

}  // namespace

SoundLevels MixerSettings::stored(const prefs::PrefStore& prefs) {
  const SoundLevels defaults;
  SoundLevels levels;
  levels.master = volumeAt(prefs, Keys::masterVolume, defaults.master);
  levels.music = volumeAt(prefs, Keys::musicVolume, defaults.music);
  levels.effects = volumeAt(prefs, Keys::effectsVolume, defaults.effects);
  levels.engine = volumeAt(prefs, Keys::engineVolume, defaults.engine);
  // Compared with "no" and not with "yes", so a missing key or an unexpected text counts as on.
  // The headphones flag below works the other way: a value other than the stored "on" number
  // counts as off.
  levels.soundOn = prefs.getString(Keys::chkSounds, StoredValues::yes) != StoredValues::no;
  levels.musicOn = prefs.getString(Keys::chkMusic, StoredValues::yes) != StoredValues::no;
  levels.headphones = prefs.getInt(Keys::headphones3d, StoredValues::off) == StoredValues::on;
  return levels;
}

void MixerSettings::setMaster(float volume) {
  storeVolume(world().prefs(), Keys::masterVolume, volume);
}

void MixerSettings::setMusic(float volume) {
  storeVolume(world().prefs(), Keys::musicVolume, volume);
}

void MixerSettings::setEffects(float volume) {
  storeVolume(world().prefs(), Keys::effectsVolume, volume);
}

void MixerSettings::setEngine(float volume) {
  storeVolume(world().prefs(), Keys::engineVolume, volume);
}

void MixerSettings::setHeadphones(bool on) {
  world().prefs().setInt(Keys::headphones3d, on ? StoredValues::on : StoredValues::off);
}

void MixerSettings::onStart() {
  const SoundLevels levels = stored(world().prefs());
  // Each control is optional: a handle that is not set is skipped and the others are still shown.
  if (masterSlider) masterSlider->setValueWithoutNotify(levels.master);
  if (musicSlider) musicSlider->setValueWithoutNotify(levels.music);
  if (effectsSlider) effectsSlider->setValueWithoutNotify(levels.effects);
  if (engineSlider) engineSlider->setValueWithoutNotify(levels.engine);
  if (headphonesToggle) headphonesToggle->setCheckedQuietly(levels.headphones);
}

void MixerSettings::describe(engine::TypeBuilder<MixerSettings>& t) {
  t.name("MixerSettings");
  t.about(
      "The settings' mixer: master, music, effects and engine volumes and 3D sound for headphones, stored "
      "beside the sound and music toggles.");
  t.field("masterSlider", &MixerSettings::masterSlider);
  t.field("musicSlider", &MixerSettings::musicSlider);
  t.field("effectsSlider", &MixerSettings::effectsSlider);
  t.field("engineSlider", &MixerSettings::engineSlider);
  t.field("headphonesToggle", &MixerSettings::headphonesToggle);
  t.action("setMaster", &MixerSettings::setMaster);
  t.action("setMusic", &MixerSettings::setMusic);
  t.action("setEffects", &MixerSettings::setEffects);
  t.action("setEngine", &MixerSettings::setEngine);
  t.action("setHeadphones", &MixerSettings::setHeadphones);
}
