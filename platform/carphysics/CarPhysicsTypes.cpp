/*
 * Adds both car controllers to a component registry; finding CarPhysics there stands for the pair,
 * so a repeated call changes nothing.
 */
#include "platform/carphysics/CarPhysicsTypes.h"

#include "platform/carphysics/AiCarDriver.h"
#include "platform/carphysics/CarPhysics.h"
#include "platform/engine/ComponentRegistry.h"

namespace carphysics {

void registerCarPhysicsTypes(engine::ComponentRegistry& registry) {
  if (registry.find(typeid(CarPhysics))) return;
  registry.add<CarPhysics>();
  registry.add<AiCarDriver>();
}

}  // namespace carphysics
