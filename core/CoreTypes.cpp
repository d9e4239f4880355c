/*
 * Hands the core component types to the registry one by one, in a single call that takes a
 * registry owned by the caller. A new core component needs both its include and its own add line
 * here; without the add line this function leaves it unknown to the registry.
 */
#include "core/CoreTypes.h"

#include "core/DropOffCount.h"
#include "core/GameManager.h"
#include "core/SpawnCargoRandom.h"
#include "core/StartTimerDown.h"
#include "core/TimerScript.h"
#include "core/arrowDirection.h"
#include "core/cargoFinish.h"
#include "core/dur.h"
#include "core/gorevler.h"
#include "core/kargosistem.h"
#include "core/modifiye.h"
#include "core/parasistemi.h"
#include "core/parket.h"
#include "core/targetChangeColor.h"
#include "core/win.h"
#include "platform/engine/ComponentRegistry.h"

void registerCoreTypes(engine::ComponentRegistry& registry) {
  registry.add<GameManager>();
  registry.add<win>();
  registry.add<SpawnCargoRandom>();
  registry.add<StartTimerDown>();
  registry.add<targetChangeColor>();
  registry.add<cargoFinish>();
  registry.add<TimerScript>();
  registry.add<arrowDirection>();
  registry.add<dur>();
  registry.add<kargosistem>();
  registry.add<modifiye>();
  registry.add<parket>();
  registry.add<parasistemi>();
  registry.add<gorevler>();
  registry.add<DropOffCount>();
}
