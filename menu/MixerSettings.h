#pragma once
// The settings screen's mixer: master, music, effects and engine volumes (sliders from 0 to 1, stored
// as floats) and 3D sound for headphones (a toggle, stored as 3 or 0), kept beside the sound and music
// toggles. The toggles keep their meaning: with sound off every effect and the engine are silent, with
// music off the music is, whatever the volumes say.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace prefs {
class PrefStore;
}  // namespace prefs

// What the mixer plays at, as stored now.
struct SoundLevels {
  float master = 1.0f;
  float music = 0.7f;
  float effects = 1.0f;
  float engine = 0.8f;
  bool soundOn = true;  // "chkSounds" is not "false"
  bool musicOn = true;  // "chkMusic" is not "false"
  bool headphones = false;
};

class MixerSettings : public engine::Component {
 public:
  engine::Handle<ui::Slider> masterSlider;
  engine::Handle<ui::Slider> musicSlider;
  engine::Handle<ui::Slider> effectsSlider;
  engine::Handle<ui::Slider> engineSlider;
  engine::Handle<ui::Toggle> headphonesToggle;

  // The stored levels; a missing or unreadable volume reads as its default.
  static SoundLevels stored(const prefs::PrefStore& prefs);

  // The sliders' and the toggle's changes: each stores its value.
  void setMaster(float volume);
  void setMusic(float volume);
  void setEffects(float volume);
  void setEngine(float volume);
  void setHeadphones(bool on);

  // Shows the stored levels without raising the controls' change events.
  void onStart() override;

  static void describe(engine::TypeBuilder<MixerSettings>& t);
};
