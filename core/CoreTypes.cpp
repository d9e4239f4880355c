#include "core/CoreTypes.h"

#include "core/GameManager.h"
#include "core/win.h"
#include "platform/engine/ComponentRegistry.h"

void registerCoreTypes(engine::ComponentRegistry& registry) {
  registry.add<GameManager>();
  registry.add<win>();
}
