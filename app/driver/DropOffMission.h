#pragma once
// A drop-off level: fetch the nearest parcel still waiting, carry it on the forks into the drop
// zone (which counts it and takes it as it comes in), and the next, until the zone has counted what
// finishes the level. A parcel dropped on the way is picked up where it lies.

#include "app/driver/ForkWork.h"
#include "app/driver/Mission.h"
#include "app/driver/Navigator.h"
#include "core/kargosistem.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

namespace driver {

class DropOffMission final : public Mission {
 public:
  DropOffMission(DriveContext& context, kargosistem& dropOff)
      : forkWork_(context), navigator_(context), dropOff_(&dropOff) {}

  State drive(DriveContext& context) override;
  std::string name() const override { return "the parcels into the drop zone"; }

 private:
  engine::SceneObject* nearestParcel(const DriveContext& context) const;

  ForkWork forkWork_;
  Navigator navigator_;
  engine::Handle<kargosistem> dropOff_;
  engine::Handle<engine::SceneObject> parcel_;
  bool carrying_ = false;
};

}  // namespace driver
