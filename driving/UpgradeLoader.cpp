/*
 * Reads the selected truck's number from the store, builds one key per upgrade from it, and writes
 * the matching table entries into the vehicle's drive. This happens once, at start, so a level
 * stored later counts from the next start.
 */
#include "driving/UpgradeLoader.h"

#include <cstddef>
#include <string_view>

#include "core/Vocabulary.h"
#include "platform/engine/World.h"

namespace {

// The table's entry for a stored level, kept inside the table.
void applyLevel(const std::vector<float>& table, int level, float& value) {
  // Without this, last would be -1 and the lookup would read outside the table.
  if (table.empty()) return;
  const auto last = static_cast<int>(table.size()) - 1;
  // With three entries, level 5 picks index 2 and level -1 picks index 0.
  value = table[static_cast<std::size_t>(level < 0 ? 0 : (level > last ? last : level))];
}

}  // namespace

void UpgradeLoader::onStart() {
  const std::string& scene = world().scenes().activeSceneName();
  // Matches part of the name, so every scene whose name contains either word is left alone.
  if (scene.find(SceneNames::garagePart) != std::string::npos ||
      scene.find(SceneNames::menuPart) != std::string::npos) {
    return;
  }
  truck = component<kit::VehicleDrive>();
  prefs::PrefStore& prefs = world().prefs();
  const int n = prefs.getInt(Keys::truckId);
  applyLevel(enginePower, prefs.getInt(compositeKey(Keys::engine, n)), truck->enginePower);
  applyLevel(maxSpeed, prefs.getInt(compositeKey(Keys::speed, n)), truck->topSpeed);
  applyLevel(brakeUpgrade, prefs.getInt(compositeKey(Keys::brake, n)), truck->brakePower);
}

void UpgradeLoader::describe(engine::TypeBuilder<UpgradeLoader>& t) {
  t.name("UpgradeLoader");
  t.about(
      "Applies the selected truck's bought engine, speed and brake upgrades when a driving level starts.");
  t.field("enginePower", &UpgradeLoader::enginePower);
  t.field("maxSpeed", &UpgradeLoader::maxSpeed);
  t.field("brakeUpgrade", &UpgradeLoader::brakeUpgrade);
}
