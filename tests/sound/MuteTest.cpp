// Off is silent: the sound toggle silences every effect, the music toggle the music (the radio), the
// master volume at zero everything, and a muted source itself; each leaves the rest as it was.

#include <string>

#include "SoundWorld.h"
#include "core/Vocabulary.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"

namespace {

class Muting : public SoundWorld {};

TEST_F(Muting, OffIsSilentAndOnlyWhatWasSwitchedOff) {
  struct Case {
    const char* what;
    const char* clip;  // the one sound playing
    const char* key;
    std::string text;  // stored as a string when not empty
    float value;       // else as a float
    bool mute;
    bool heard;
  };
  const Case cases[] = {
      {"sound off silences a horn", "horn-air", "chkSounds", "false", 0.0f, false, false},
      {"sound off leaves the radio", "radio", "chkSounds", "false", 0.0f, false, true},
      {"music off silences the radio", "radio", "chkMusic", "false", 0.0f, false, false},
      {"music off leaves a horn", "horn-air", "chkMusic", "false", 0.0f, false, true},
      {"master at zero silences the radio", "radio", "MasterVolume", "", 0.0f, false, false},
      {"effects at zero silence a horn", "horn-air", "EffectsVolume", "", 0.0f, false, false},
      {"a muted horn", "horn-air", "chkSounds", "true", 0.0f, true, false},
      {"all on: a horn", "horn-air", "chkSounds", "true", 0.0f, false, true},
  };
  world.createObject("camera").add<render::Camera>();
  for (const Case& c : cases) {
    world.prefs().deleteAll();
    if (!c.text.empty())
      world.prefs().setString(c.key, c.text);
    else
      world.prefs().setFloat(c.key, c.value);
    engine::SceneObject& thing = world.createObject("sound");
    thing.transform().setPosition({0.0f, 0.0f, 3.0f});
    auto& source = thing.add<audio::AudioSource>();
    source.clip = c.clip;
    source.loop = true;
    source.clipLength = 180.0f;
    source.mute = c.mute;
    source.play();
    mix.stereo.clear();
    play(1.0);
    if (c.heard)
      EXPECT_GT(mix.rms(0.2, 0.8), 1e-3) << c.what;
    else
      EXPECT_LT(mix.peak(), 1e-6f) << c.what;
    world.destroyNow(thing);
    play(0.3);  // what was heard dies away before the next case
  }
}

}  // namespace
