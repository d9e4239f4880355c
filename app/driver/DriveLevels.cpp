/*
 * Finds out what can be driven by loading each scene of the build list into a temporary world and
 * looking at its components. The resulting DriveLevel entries carry enough to name a level and,
 * through choose, to store its selection in the world that will play it. That has to happen before
 * the scene is loaded there.
 */
#include "app/driver/DriveLevels.h"

#include <fmt/format.h>

#include "app/types/GameTypes.h"
#include "core/SpawnCargoRandom.h"
#include "driving/InputSystem.h"
#include "menu/LevelLoader.h"
#include "menu/Levelloaderiki.h"
#include "platform/engine/BuildList.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/kit/KitKeys.h"

namespace driver {

std::string DriveLevel::title() const {
  // Indices count from 0 and titles from 1, so index 2 of "Map One" reads "Map One 3".
  if (levelIndex >= 0) return fmt::format("{} {}", scene, levelIndex + 1);
  return timed ? scene + " (timed)" : scene;
}

void DriveLevel::choose(engine::World& world) const {
  prefs::PrefStore& store = world.prefs();
  if (levelIndex >= 0) {
    // Both maps' keys are set, so the entry need not know which of the two its scene reads.
    store.setInt(kit::KitKeys::truckLevelId, levelIndex);
    store.setInt(kit::KitKeys::truckLevelIdMap2, levelIndex);
  }
  // The main menu's two modes: only the timed one means anything to a level.
  store.setString(kit::KitKeys::gameMode, timed ? kit::KitKeys::timeMode : std::string_view("FreeMode"));
}

std::vector<DriveLevel> levelsOf(const std::filesystem::path& scenesFolder, std::string& error) {
  engine::ComponentRegistry registry;
  registerGameTypes(registry);
  engine::World world;
  installGameBackends(world, registry, false);
  // Log lines from loading scenes merely to look inside them are dropped.
  world.log().setSink([](std::string_view) {});
  std::vector<DriveLevel> levels;
  if (!engine::loadBuildList(world, registry, scenesFolder / "build.json", error)) return levels;
  // A copy, so that loading scenes inside the loop cannot disturb the iteration.
  const std::vector<engine::SceneEntry> scenes = world.scenes().buildList();
  for (const engine::SceneEntry& entry : scenes) {
    if (!world.loadSceneNow(entry.name)) continue;
    // A level is a scene the player drives in.
    if (!world.findFirst<InputSystem>()) continue;
    std::size_t maps = 0;
    if (const auto* loader = world.findFirst<LevelLoader>()) maps = loader->Levels.size();
    if (const auto* loader = world.findFirst<Levelloaderiki>()) maps = loader->Levels.size();
    // One entry for each level the loader holds: three levels give indices 0, 1 and 2. A loader
    // with an empty list falls through and is entered as a single level with index -1.
    if (maps > 0) {
      for (std::size_t i = 0; i < maps; ++i)
        levels.push_back({entry.name, static_cast<int>(i), false, entry.aliases});
      continue;
    }
    levels.push_back({entry.name, -1, false, entry.aliases});
    if (world.findFirst<SpawnCargoRandom>()) levels.push_back({entry.name, -1, true, entry.aliases});
  }
  return levels;
}

}  // namespace driver
