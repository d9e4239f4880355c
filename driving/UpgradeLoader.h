#pragma once
// Applies the selected truck's bought upgrades when a driving level starts: the stored engine,
// speed and brake levels pick the engine power, top speed and brake power from the tables set with
// the truck. A stored level past the end of a table uses its last entry (and one below 0 the first);
// an empty table leaves that value as the truck was set up. Nothing happens in the garage or a menu.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/kit/VehicleDrive.h"

class UpgradeLoader : public engine::Component {
 public:
  std::vector<float> enginePower;   // per engine level
  std::vector<float> maxSpeed;      // per speed level
  std::vector<float> brakeUpgrade;  // per brake level

  void onStart() override;

  static void describe(engine::TypeBuilder<UpgradeLoader>& t);

 private:
  engine::Handle<kit::VehicleDrive> truck;
};
