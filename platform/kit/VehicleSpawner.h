#pragma once
// Puts the selected truck into a level: when the level is built, a copy of the template for the
// stored truck number ("TruckID") appears at the spawner's placement. A number without a template
// gets the first one. Levels share one truck template this way (its upgrades, skid marks ...).

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"

namespace engine {

class VehicleSpawner : public Component {
 public:
  std::vector<Handle<SceneObject>> vehicles;  // templates, by truck number

  SceneObject* spawned() const { return spawned_.get(); }

  void onCreate() override;

  static void describe(TypeBuilder<VehicleSpawner>& t);

 private:
  Handle<SceneObject> spawned_;
};

}  // namespace engine
