/*
 * Adds the kit's driving components to a registry, after the vehicle types they build on. A
 * repeated call passes through registerKitTypes again, then stops at the first type found present.
 */
#include "platform/kit/KitDrivingTypes.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/kit/CameraSwitcher.h"
#include "platform/kit/CarriedSign.h"
#include "platform/kit/CheckpointGate.h"
#include "platform/kit/CouplingShown.h"
#include "platform/kit/FollowAbove.h"
#include "platform/kit/FollowCamera.h"
#include "platform/kit/GoalHint.h"
#include "platform/kit/GuideArrow.h"
#include "platform/kit/GuideLight.h"
#include "platform/kit/HoldRepeater.h"
#include "platform/kit/KitTypes.h"
#include "platform/kit/LevelTitle.h"
#include "platform/kit/ParTime.h"
#include "platform/kit/PlayArea.h"
#include "platform/kit/SettingShown.h"
#include "platform/kit/StageHint.h"
#include "platform/kit/SteerDial.h"
#include "platform/kit/TrailMark.h"
#include "platform/kit/TrailerCoupling.h"
#include "platform/kit/TruckModel.h"
#include "platform/kit/VehicleSpawner.h"

namespace kit {

void registerKitDrivingTypes(engine::ComponentRegistry& registry) {
  // The vehicle and the fork first: the driving parts' levels hold them.
  registerKitTypes(registry);
  // SteerDial stands for the whole list: once it is registered, the rest is taken as done.
  // Registering it elsewhere beforehand would leave all the others out, and a new component
  // belongs below this test, or a second call would add it again.
  if (registry.find(typeid(SteerDial))) return;
  registry.add<SteerDial>();
  registry.add<CameraSwitcher>();
  registry.add<GuideLight>();
  registry.add<CheckpointGate>();
  registry.add<TrailerCoupling>();
  registry.add<HoldRepeater>();
  registry.add<TrailMark>();
  registry.add<VehicleSpawner>();
  registry.add<TruckModel>();
  registry.add<GoalHint>();
  registry.add<ParTime>();
  registry.add<FollowAbove>();
  registry.add<QualityShown>();
  registry.add<ResolutionChoices>();
  registry.add<FollowCamera>();
  registry.add<PlayArea>();
  registry.add<StageHint>();
  registry.add<GuideArrow>();
  registry.add<CarriedSign>();
  registry.add<CouplingShown>();
  registry.add<LevelTitle>();
}

}  // namespace kit
