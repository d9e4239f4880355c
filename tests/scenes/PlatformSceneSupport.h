#pragma once
// Helpers of the tests of the platform libraries' scene types: the registry filled the way the app
// fills it, and a scene test over it.

#include "platform/audio/AudioTypes.h"
#include "platform/carphysics/CarPhysicsTypes.h"
#include "platform/kit/KitTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/ui/UiTypes.h"
#include "scenes/SceneTestSupport.h"

namespace scene_test {

// Every platform library's types, in the order their headers ask for: the controls' kinds first.
inline void registerPlatformTypes(engine::ComponentRegistry& registry) {
  ui::registerUiTypes(registry);
  audio::registerAudioTypes(registry);
  physics::registerPhysicsTypes(registry);
  kit::registerKitTypes(registry);
  carphysics::registerCarPhysicsTypes(registry);
}

// A scene test with the platform's types beside the test types (Receiver notes the calls it gets).
class PlatformScene : public SceneTest {
 protected:
  PlatformScene() { registerPlatformTypes(registry); }

  // Runs frames of 0.02 s: one physics step each.
  void steps(int frames) {
    for (int i = 0; i < frames; ++i) world.step(0.02f);
  }
  const std::vector<std::string>& calls() { return component<Receiver>("Game").calls; }
};

}  // namespace scene_test
