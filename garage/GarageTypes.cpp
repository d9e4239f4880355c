/*
 * Adds the garage's component types to the registry in one batch, guarded so that calling it again
 * changes nothing.
 */
#include "garage/GarageTypes.h"

#include "garage/AccessoryMarks.h"
#include "garage/ColorPicker.h"
#include "garage/T_Exhaust.h"
#include "garage/T_ExhaustSelection.h"
#include "garage/T_Guard.h"
#include "garage/T_GuardSelection.h"
#include "garage/T_Horn.h"
#include "garage/T_HornSelection.h"
#include "garage/plakacek.h"
#include "garage/plakasistem.h"
#include "platform/engine/ComponentRegistry.h"

void registerGarageTypes(engine::ComponentRegistry& registry) {
  // T_Exhaust stands for the whole batch, so it must stay among the types added below; without it,
  // a second call would add the others again.
  if (registry.find(typeid(T_Exhaust))) return;  // registered already
  registry.add<T_Exhaust>();
  registry.add<T_Guard>();
  registry.add<T_Horn>();
  registry.add<T_ExhaustSelection>();
  registry.add<T_GuardSelection>();
  registry.add<T_HornSelection>();
  registry.add<AccessoryMarks>();
  registry.add<ColorPicker>();
  registry.add<plakasistem>();
  registry.add<plakacek>();
}
