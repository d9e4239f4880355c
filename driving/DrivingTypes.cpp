/*
 * Adds the driving components to a registry once, after the kit's types and the struct some of
 * them have as a field.
 */
#include "driving/DrivingTypes.h"

#include "driving/CheckpointManager.h"
#include "driving/HelpedFork.h"
#include "driving/InputSystem.h"
#include "driving/LapGhost.h"
#include "driving/MovingPlatform.h"
#include "driving/Reset.h"
#include "driving/RouteEnd.h"
#include "driving/RouteProgress.h"
#include "driving/SkidMarks.h"
#include "driving/Timer.h"
#include "driving/Trailer.h"
#include "driving/TrailerCamera.h"
#include "driving/UpgradeLoader.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/DebugDraw.h"
#include "platform/kit/KitDrivingTypes.h"

void registerDrivingTypes(engine::ComponentRegistry& registry) {
  kit::registerKitDrivingTypes(registry);
  // InputSystem stands for the whole set: it is the first component added below, so finding it
  // means an earlier call came through here. The kit's registration sits above this check and is
  // called every time.
  if (registry.find(typeid(InputSystem))) return;
  // Has its own check because WireMesh may be registered already. HelpedFork and MovingPlatform
  // both describe a field of this type.
  if (!registry.findKind<engine::WireMesh>()) {
    registry.addStruct<engine::WireMesh>("WireMesh")
        .member("vertices", &engine::WireMesh::vertices)
        .member("edges", &engine::WireMesh::edges);
  }
  registry.add<InputSystem>();
  registry.add<Trailer>();
  registry.add<TrailerCamera>();
  registry.add<SkidMarks>();
  registry.add<UpgradeLoader>();
  registry.add<Reset>();
  registry.add<CheckpointManager>();
  registry.add<Timer>();
  registry.add<LapGhost>();
  registry.add<RouteProgress>();
  registry.add<RouteEnd>();
  registry.add<MovingPlatform>();
  registry.add<HelpedFork>();
}
