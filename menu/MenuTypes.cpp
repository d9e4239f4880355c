/*
 * Hands the menu's component classes to the engine's registry, one add call for each class, and
 * does nothing else. It keeps no state of its own; the fields and actions of a class are listed in
 * that class's describe method.
 */
#include "menu/MenuTypes.h"

#include "menu/DisplaySettings.h"
#include "menu/FrameRateSetting.h"
#include "menu/Gecis.h"
#include "menu/LevelCompletePanelActions.h"
#include "menu/LevelLoader.h"
#include "menu/Levelloaderiki.h"
#include "menu/LoadActive.h"
#include "menu/MainMenu.h"
#include "menu/MenuManager.h"
#include "menu/MixerSettings.h"
#include "menu/MoneyDisplayActions.h"
#include "menu/Settings.h"
#include "menu/SettingsLoader.h"
#include "menu/Statistics.h"
#include "menu/StoredToggle.h"
#include "menu/VehiclePickerActions.h"
#include "platform/engine/ComponentRegistry.h"

// The template argument needs the complete class, so a component added here also needs its header
// included above.
void registerMenuTypes(engine::ComponentRegistry& registry) {
  registry.add<MainMenu>();
  registry.add<MenuManager>();
  registry.add<Gecis>();
  registry.add<LoadActive>();
  registry.add<LevelLoader>();
  registry.add<Levelloaderiki>();
  registry.add<SettingsLoader>();
  registry.add<Settings>();
  registry.add<FrameRateSetting>();
  registry.add<MixerSettings>();
  registry.add<StoredToggle>();
  registry.add<DisplaySettings>();
  registry.add<Statistics>();
  registry.add<LevelCompletePanelActions>();
  registry.add<MoneyDisplayActions>();
  registry.add<VehiclePickerActions>();
}
