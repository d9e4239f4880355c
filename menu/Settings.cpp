/*
 * Links the settings screen's controls to the preference store. At start the stored values are put
 * into the controls; later each action reads its control again and stores what it finds. The three
 * switches do so through routines that wait for the end of the frame, while the dropdowns store at
 * once. The control handles are used without a test, so the scene has to assign them.
 */
#include "menu/Settings.h"

#include "core/Vocabulary.h"
#include "menu/SettingsLoader.h"
#include "platform/engine/World.h"

namespace {

// Turns a switch into the number kept in the store, the same one that onStart compares with, so
// both sides must use StoredValues.
int onOff(bool on) {
  return on ? StoredValues::on : StoredValues::off;
}

}  // namespace

void Settings::onStart() {
  prefs::PrefStore& prefs = world().prefs();
  AmbientSound->setChecked(prefs.getInt(Keys::ambientSound) == StoredValues::on);
  Shaft->setChecked(prefs.getInt(Keys::shaft) == StoredValues::on);
  amplifyColor->setChecked(prefs.getInt(Keys::amplifyColor) == StoredValues::on);
  // The stored choice; the level in use, which the presets and the menu's stepper change without
  // storing it, is shown beside the presets.
  qualityDrop->setValue(prefs.getInt(Keys::quality));
  resolutionDrop->setValue(prefs.getInt(Keys::resolution));
}

// Starts the routine and returns at once; nothing has been stored yet when this call ends. The
// next two methods work alike.
void Settings::Set_AmbientSound() {
  startRoutine(AmbiantSound_Save());
}
void Settings::Set_Shaft() {
  startRoutine(Shaft_Save());
}
void Settings::Set_AmplifyColor() {
  startRoutine(amplifyColor_Save());
}

// The toggle is read after the wait, not when the change came. If it goes on and off again within
// one frame, both routines store the final state, off.
engine::Routine Settings::AmbiantSound_Save() {
  co_await engine::FrameEnd{};
  const bool on = AmbientSound->checked();
  // The choice is stored first, so it is kept whether or not a loader is found below.
  world().prefs().setInt(Keys::ambientSound, onOff(on));
  // The screen's scene carries a SettingsLoader; without one only the stored choice changes.
  if (SettingsLoader* loader = world().findFirst<SettingsLoader>()) loader->applyAmbient(on);
}

engine::Routine Settings::Shaft_Save() {
  co_await engine::FrameEnd{};
  world().prefs().setInt(Keys::shaft, onOff(Shaft->checked()));
}

engine::Routine Settings::amplifyColor_Save() {
  co_await engine::FrameEnd{};
  world().prefs().setInt(Keys::amplifyColor, onOff(amplifyColor->checked()));
}

// Storing and applying use the same index, so the dropdown's entries must stand in the order of
// the engine's quality levels.
void Settings::SetQualityLevel() {
  const int level = qualityDrop->value();
  world().prefs().setInt(Keys::quality, level);
  world().quality().setLevel(level, false);
}

void Settings::SetResolution() {
  // Just the index is kept; no screen mode is changed here.
  world().prefs().setInt(Keys::resolution, resolutionDrop->value());
}

void Settings::dusuk() {
  world().quality().setLevel(0, true);
}
void Settings::orta() {
  world().quality().setLevel(1, true);
}
void Settings::yuksek() {
  world().quality().setLevel(2, true);
}

void Settings::describe(engine::TypeBuilder<Settings>& t) {
  t.name("Settings");
  t.about(
      "The settings screen: shows the stored choices (ambient sound, light shafts, colour grading, graphics "
      "quality, resolution) and stores each change.");
  t.field("AmbientSound", &Settings::AmbientSound);
  t.field("Shaft", &Settings::Shaft);
  t.field("amplifyColor", &Settings::amplifyColor);
  t.field("resolutionDrop", &Settings::resolutionDrop);
  t.field("qualityDrop", &Settings::qualityDrop);
  t.action("Set_AmbientSound", &Settings::Set_AmbientSound);
  t.action("Set_Shaft", &Settings::Set_Shaft);
  t.action("Set_AmplifyColor", &Settings::Set_AmplifyColor);
  t.action("SetQualityLevel", &Settings::SetQualityLevel);
  t.action("SetResolution", &Settings::SetResolution);
  t.action("dusuk", &Settings::dusuk);
  t.action("orta", &Settings::orta);
  t.action("yuksek", &Settings::yuksek);
}
