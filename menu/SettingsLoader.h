#pragma once
// In every scene with ambient sound: starts the ambient sound when "AmbientSound" holds 3 (on) and
// stops it otherwise, and takes the main camera from the object tagged "MainCamera" when unset.

#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/render/Camera.h"

class SettingsLoader : public engine::Component {
 public:
  engine::Handle<audio::AudioSource> AmbiantSound;
  engine::Handle<render::Camera> mainCamera;

  // Plays or stops the ambient sound (nothing without one).
  void applyAmbient(bool on);

  void onStart() override;

  static void describe(engine::TypeBuilder<SettingsLoader>& t);
};
