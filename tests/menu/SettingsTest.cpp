// The settings screen and the ambient-sound loader: the 3/0 encoding, the save routines at the end
// of the frame, the quality dropdown against the preset buttons, and the stored resolution.

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "menu/Settings.h"
#include "menu/SettingsLoader.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"

namespace menu_test {
namespace {

// Binds three toggles and two dropdowns to the settings actions, as a scene would, and adds a
// loader that plays the ambient sound. A toggle change starts a routine that stores 3 or 0 at the
// end of the frame, while a dropdown choice is stored at once, so the tests step the world after
// toggles but not after dropdowns. The loader and the settings share the "AmbientSound" key, which
// is how a switch on the screen reaches the audio source. Stored values are set before the first
// step, when the screen reads them.
class SettingsTest : public MenuFixture {
 protected:
  SettingsTest() {
    settings.AmbientSound = ambient;
    settings.Shaft = shaft;
    settings.amplifyColor = grading;
    settings.qualityDrop = quality;
    settings.resolutionDrop = resolution;
    quality.setOptions({"Very Low", "Low", "Medium", "High", "Very High", "Ultra"});
    resolution.setOptions({"900 x 506", "1280 x 720", "1920 x 1080"});
    // The scene's bindings: each control's change event calls its action.
    ambient.onValueChanged.add([this](bool) { settings.Set_AmbientSound(); });
    shaft.onValueChanged.add([this](bool) { settings.Set_Shaft(); });
    grading.onValueChanged.add([this](bool) { settings.Set_AmplifyColor(); });
    quality.onValueChanged.add([this](int) { settings.SetQualityLevel(); });
    resolution.onValueChanged.add([this](int) { settings.SetResolution(); });
    // With automatic playback off, a playing source can only be the work of the settings code and
    // its loader.
    source.autoPlay = false;
    loader.AmbiantSound = source;
  }

  ui::Toggle& ambient = world.createObject("Ambient").add<ui::Toggle>();
  ui::Toggle& shaft = world.createObject("Shaft").add<ui::Toggle>();
  ui::Toggle& grading = world.createObject("Grading").add<ui::Toggle>();
  ui::Dropdown& quality = world.createObject("Quality").add<ui::Dropdown>();
  ui::Dropdown& resolution = world.createObject("Resolution").add<ui::Dropdown>();
  audio::AudioSource& source = world.createObject("Ambience").add<audio::AudioSource>();
  SettingsLoader& loader = world.createObject("Loader").add<SettingsLoader>();
  Settings& settings = world.createObject("Settings").add<Settings>();
};

// Only 3 reads as on; a start that changes a toggle stores its state back as 3 or 0.
TEST(SettingsEncoding, OnlyThreeReadsAsOn) {
  struct Case {
    int stored;
    bool shownOn;
    int storedAfter;
  };
  // Every toggle starts on. A stored 3 agrees with that, so nothing changes and 3 remains. A
  // stored 1 turns the toggle off, the change event runs its setter, and the key ends as 0.
  const Case cases[] = {{3, true, 3},  {0, false, 0}, {1, false, 0},
                        {2, false, 0}, {4, false, 0}, {-3, false, 0}};
  for (const Case& c : cases) {
    engine::World world;
    ui::Toggle* toggles[3];
    Settings& settings = world.createObject("Settings").add<Settings>();
    const char* keys[] = {"AmbientSound", "Shaft", "amplifyColor"};
    for (int i = 0; i < 3; ++i) {
      toggles[i] = &world.createObject(keys[i]).add<ui::Toggle>();
      toggles[i]->setCheckedQuietly(true);  // the scene shows them on
      world.prefs().setInt(keys[i], c.stored);
    }
    settings.AmbientSound = *toggles[0];
    settings.Shaft = *toggles[1];
    settings.amplifyColor = *toggles[2];
    settings.qualityDrop = world.createObject("Q").add<ui::Dropdown>();
    settings.resolutionDrop = world.createObject("R").add<ui::Dropdown>();
    // The events are bound before the first step, because the write-back depends on them: the
    // start moves the toggle, and the bound action stores the new state.
    toggles[0]->onValueChanged.add([&settings](bool) { settings.Set_AmbientSound(); });
    toggles[1]->onValueChanged.add([&settings](bool) { settings.Set_Shaft(); });
    toggles[2]->onValueChanged.add([&settings](bool) { settings.Set_AmplifyColor(); });
    // One step covers both halves, the start that reads the store and the routines that write at
    // the end of the same frame.
    world.step(1.0f / 60);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(toggles[i]->checked(), c.shownOn) << keys[i] << " " << c.stored;
      EXPECT_EQ(world.prefs().getInt(keys[i]), c.storedAfter) << keys[i] << " " << c.stored;
    }
  }
}

TEST_F(SettingsTest, AmbientSwitchIsStoredAtTheEndOfTheFrameAndAppliedToTheScene) {
  // The key is set before the first step so that the screen and the loader both start from the
  // same stored choice.
  world.prefs().setInt("AmbientSound", 3);
  frames(1);
  EXPECT_TRUE(ambient.checked());
  EXPECT_TRUE(source.isPlaying()) << "the loader starts the stored choice";
  ambient.setChecked(false);
  EXPECT_EQ(world.prefs().getInt("AmbientSound"), 3) << "nothing stored before the frame ends";
  frames(1);
  EXPECT_EQ(world.prefs().getInt("AmbientSound"), 0);
  EXPECT_FALSE(source.isPlaying());
  // Twice in one frame: both routines read the final state.
  ambient.setChecked(true);
  // Off and on again within one frame starts more than one save routine. Since each reads the
  // toggle when it runs and not when it was started, all of them store 3.
  ambient.setChecked(false);
  ambient.setChecked(true);
  frames(1);
  EXPECT_EQ(world.prefs().getInt("AmbientSound"), 3);
  EXPECT_TRUE(source.isPlaying());
  shaft.setChecked(true);
  grading.setChecked(true);
  // The last state within the frame is the one that counts, so grading ends as 0 although it was
  // on for a moment.
  grading.setChecked(false);
  frames(1);
  EXPECT_EQ(world.prefs().getInt("Shaft"), 3);
  EXPECT_EQ(world.prefs().getInt("amplifyColor"), 0);
}

TEST_F(SettingsTest, QualityDropdownStoresItsChoiceAndPresetsDoNot) {
  world.prefs().setInt("Quality", 2);
  world.prefs().setInt("Resolution", 1);
  // The level in use is 3 and the stored choice is 2, so the dropdown's value shows which of the
  // two it follows.
  world.quality().setLevel(3, false);  // a preset or a level's own start changed the level in use
  frames(1);
  EXPECT_EQ(quality.value(), 2) << "the dropdown shows the stored choice";
  EXPECT_EQ(resolution.value(), 1);
  quality.setValue(4);
  // No step is run in between: unlike the toggles, the dropdown stores and applies its choice
  // within the change event.
  EXPECT_EQ(world.prefs().getInt("Quality"), 4);
  EXPECT_EQ(world.quality().level(), 4);
  EXPECT_FALSE(world.quality().lastChangeAppliedExpensive());
  struct Preset {
    void (*press)(Settings&);
    int level;
  };
  // The presets set levels 0, 1 and 2 and also apply the expensive changes, which the dropdown
  // leaves out. The stored choice stays at 4 throughout.
  const Preset presets[] = {{[](Settings& s) { s.dusuk(); }, 0},
                            {[](Settings& s) { s.orta(); }, 1},
                            {[](Settings& s) { s.yuksek(); }, 2}};
  for (const Preset& preset : presets) {
    preset.press(settings);
    EXPECT_EQ(world.quality().level(), preset.level);
    EXPECT_TRUE(world.quality().lastChangeAppliedExpensive());
    EXPECT_EQ(world.prefs().getInt("Quality"), 4) << "a preset stores nothing";
  }
  resolution.setValue(2);
  EXPECT_EQ(world.prefs().getInt("Resolution"), 2);
  // Level 2 is left over from the last preset, yuksek, and is not a result of choosing resolution
  // entry 2.
  EXPECT_EQ(world.quality().level(), 2) << "the resolution choice applies nothing";
}

TEST_F(MenuFixture, SettingsLoaderFollowsTheStoreAndFindsTheMainCamera) {
  // Only 3 means on, so the source must be silent for 1 just as it is for 0. Each value gets its
  // own world because the loader reads the store as it starts.
  for (int stored : {3, 0, 1}) {
    engine::World fresh;
    audio::AudioSource& source = fresh.createObject("Ambience").add<audio::AudioSource>();
    engine::SceneObject& cameraObject = fresh.createObject("Main Camera");
    // The loader is never handed this camera, so finding it in mainCamera after the step shows
    // that the loader looked it up itself.
    cameraObject.setTag("MainCamera");
    render::Camera& camera = cameraObject.add<render::Camera>();
    SettingsLoader& loader = fresh.createObject("Loader").add<SettingsLoader>();
    loader.AmbiantSound = source;
    fresh.prefs().setInt("AmbientSound", stored);
    fresh.step(frame);
    EXPECT_EQ(source.isPlaying(), stored == 3) << stored;
    EXPECT_EQ(loader.mainCamera.get(), &camera);
  }
}

}  // namespace
}  // namespace menu_test
