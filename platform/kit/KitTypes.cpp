#include "platform/kit/KitTypes.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/kit/CollisionCounter.h"
#include "platform/kit/ForkPlatform.h"
#include "platform/kit/VehicleDrive.h"

namespace kit {

void registerKitTypes(engine::ComponentRegistry& registry) {
  // Each on its own, so a registration that added one of them already does no harm.
  if (!registry.find(typeid(VehicleDrive))) registry.add<VehicleDrive>();
  if (!registry.find(typeid(ForkPlatform))) registry.add<ForkPlatform>();
  if (!registry.find(typeid(CollisionCounter))) registry.add<CollisionCounter>();
}

}  // namespace kit
