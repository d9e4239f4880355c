/*
 * Brings a scene's ambient sound in line with the stored switch, at start through onStart and
 * later when the settings screen calls applyAmbient.
 */
#include "menu/SettingsLoader.h"

#include "core/Vocabulary.h"
#include "platform/engine/World.h"

void SettingsLoader::applyAmbient(bool on) {
  audio::AudioSource* source = AmbiantSound.get();
  if (!source) return;
  if (on) {
    source->play();
  } else {
    source->stop();
  }
}

void SettingsLoader::onStart() {
  applyAmbient(world().prefs().getInt(Keys::ambientSound) == StoredValues::on);
  // A camera assigned beforehand is kept; the tag is searched when there is none, and without a
  // tagged object the handle stays unset.
  if (!mainCamera) {
    if (engine::SceneObject* tagged = world().findTagged(Tags::mainCamera)) {
      mainCamera = tagged->component<render::Camera>();
    }
  }
}

void SettingsLoader::describe(engine::TypeBuilder<SettingsLoader>& t) {
  t.name("SettingsLoader");
  t.about("Plays or stops a scene's ambient sound as the stored setting says.");
  t.field("AmbiantSound", &SettingsLoader::AmbiantSound);
  t.field("mainCamera", &SettingsLoader::mainCamera);
}
