/*
 * Adds the kit's menu and level-end components to the component registry, along with the NextScene
 * struct. A single lookup, for LevelCompletePanel, stands for the whole batch: once that type is
 * registered, the call returns before adding anything else.
 */
#include "platform/kit/KitMenuTypes.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/kit/ControlsPanel.h"
#include "platform/kit/CountGoal.h"
#include "platform/kit/LevelCompletePanel.h"
#include "platform/kit/LevelSelect.h"
#include "platform/kit/PausingPanel.h"
#include "platform/kit/PlayCounters.h"
#include "platform/kit/PurchaseDialog.h"
#include "platform/kit/StartPose.h"
#include "platform/kit/StoredNumberShown.h"
#include "platform/kit/UpgradeShop.h"
#include "platform/kit/VehiclePicker.h"

namespace kit {

void registerKitMenuTypes(engine::ComponentRegistry& registry) {
  if (registry.find(typeid(LevelCompletePanel))) return;
  // Checked apart from the batch, so a NextScene kind that is already registered is kept and not
  // added twice.
  if (!registry.findKind<NextScene>()) {
    registry.addStruct<NextScene>("NextScene")
        .member("value", &NextScene::value)
        .member("scene", &NextScene::scene)
        .member("caption", &NextScene::caption);
  }
  registry.add<PurchaseDialog>();
  registry.add<LevelCompletePanel>();
  registry.add<VehiclePicker>();
  registry.add<UpgradeShop>();
  registry.add<LevelSelect>();
  registry.add<PlayCounters>();
  registry.add<StartPose>();
  registry.add<ControlsPanel>();
  registry.add<PausingPanel>();
  registry.add<CountGoal>();
  registry.add<StoredNumberShown>();
}

}  // namespace kit
