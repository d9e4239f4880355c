#include "app/types/GameTypes.h"

#include "app/types/DriverCommands.h"

#include <memory>

#include "camera/CameraTypes.h"
#include "core/CoreTypes.h"
#include "core/Vocabulary.h"
#include "driving/DrivingTypes.h"
#include "garage/GarageTypes.h"
#include "menu/MenuTypes.h"
#include "platform/ads/AdCommands.h"
#include "platform/ads/AdSdk.h"
#include "platform/ads/AdsTypes.h"
#include "platform/audio/AudioCommands.h"
#include "platform/audio/AudioTypes.h"
#include "platform/carphysics/CarPhysicsTypes.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneRuntime.h"
#include "platform/engine/World.h"
#include "platform/gameservices/GameServices.h"
#include "platform/gameservices/GameServicesCommands.h"
#include "platform/input/Input.h"
#include "platform/input/InputCommands.h"
#include "platform/kit/KitDrivingTypes.h"
#include "platform/kit/KitGarageTypes.h"
#include "platform/kit/KitMenuTypes.h"
#include "platform/kit/KitTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderCommands.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTypes.h"
#include "platform/review/ReviewCommands.h"
#include "platform/review/ReviewSdk.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/ControlFocus.h"
#include "platform/ui/UiCommands.h"
#include "platform/ui/UiTypes.h"
#include "services/ServicesTypes.h"

void registerGameTypes(engine::ComponentRegistry& registry) {
  // Platform areas first: their value kinds (screen rectangles, materials, layer masks ...) are used
  // by the game's own fields.
  ui::registerUiTypes(registry);
  render::registerRenderTypes(registry);
  audio::registerAudioTypes(registry);
  physics::registerPhysicsTypes(registry);
  kit::registerKitTypes(registry);
  kit::registerKitDrivingTypes(registry);
  carphysics::registerCarPhysicsTypes(registry);
  ads::registerAdsTypes(registry);
  kit::registerKitGarageTypes(registry);
  kit::registerKitMenuTypes(registry);
  registerGarageTypes(registry);
  registerCoreTypes(registry);
  registerDrivingTypes(registry);
  registerCameraTypes(registry);
  registerServicesTypes(registry);
  registerMenuTypes(registry);
}

void installGameBackends(engine::World& world, const engine::ComponentRegistry& registry, bool drawLists) {
  world.install(std::make_unique<input::Input>());
  world.install(std::make_unique<ui::BackKey>());
  world.install(std::make_unique<physics::PhysicsWorld>());
  if (drawLists) world.install(std::make_unique<render::RenderSystem>());
  world.install(std::make_unique<ads::AdSdk>(world));
  world.install(std::make_unique<gameservices::GameServices>(world));
  world.install(std::make_unique<review::ReviewSdk>(world));
  world.install(std::make_unique<ui::ControlFocus>());
  engine::useRegistry(world, registry);
  // The game starts at the player's stored choice, the settings dropdown's "Quality", read as the
  // settings screen reads it (a missing key is entry 0), so the level in use at start is the one the
  // dropdown shows. Other level changes (the menu's stepper, the presets, a level's own) last for
  // the run only.
  world.quality().setLevel(world.prefs().getInt(Keys::quality), true);
}

void addGameCommands(console::Console& console, engine::World& world) {
  // In this order, print's subjects come out in the order its help gives them.
  input::addInputCommands(console);
  ui::addUiCommands(console);
  render::addRenderCommands(console);
  audio::addAudioCommands(console);
  ads::addAdCommands(console, world.of<ads::AdSdk>());
  gameservices::addGameServicesCommands(console, world.of<gameservices::GameServices>());
  review::addReviewCommands(console, world.of<review::ReviewSdk>());
  addDriverCommands(console);
}
