#pragma once
// The cargo level: fetch the piece waiting in the yard, carry it to the target zone, set it down and
// back out, until the level shows its result: in the untimed mode the panel of its count of pieces;
// in the timed mode, after one delivery, the next piece is held on the forks until the countdown ends
// the run. A piece dropped on the way is picked up where it lies; one set down outside the zone is
// fetched again.

#include "app/driver/ForkWork.h"
#include "app/driver/Mission.h"
#include "app/driver/Navigator.h"

namespace driver {

class CargoMission final : public Mission {
 public:
  enum class Phase { fetch, carry, setDown, settle };

  explicit CargoMission(DriveContext& context) : forkWork_(context), navigator_(context) {}

  State drive(DriveContext& context) override;
  std::string name() const override { return "the cargo into the zone"; }

  // Deliver piece after piece, never stopping at the level's finish (the demo's long run).
  void keepDelivering() { endless_ = true; }
  // From now on: pick up one more piece, then stand still with it.
  void park() { parking_ = true; }
  Phase phase() const { return phase_; }
  static std::string_view phaseName(Phase phase);

 private:
  void setPhase(DriveContext& context, Phase phase);

  ForkWork forkWork_;
  Navigator navigator_;
  Phase phase_ = Phase::fetch;
  double phaseStart_ = 0.0;
  engine::Handle<engine::SceneObject> piece_;
  bool endless_ = false;
  bool parking_ = false;
};

}  // namespace driver
