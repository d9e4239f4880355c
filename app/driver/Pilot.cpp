#include "app/driver/Pilot.h"

#include "app/driver/CargoMission.h"
#include "app/driver/GoalMission.h"
#include "app/driver/LevelObjects.h"
#include "core/SpawnCargoRandom.h"
#include "platform/engine/World.h"

namespace driver {

namespace {

constexpr double settleSeconds = 0.1;  // the level places its truck and wakes its driving first

}  // namespace

Pilot::Pilot(engine::World& world) : context_(world) {}

Pilot::~Pilot() = default;

std::string Pilot::status() const {
  if (failed_) return why_;
  if (finished()) return "finished";
  return context_.doing();
}

void Pilot::plan() {
  planned_ = true;
  engine::World& world = context_.world();
  if (world.findFirst<SpawnCargoRandom>()) {
    missions_.push_back(std::make_unique<CargoMission>(context_));
  } else if (engine::SceneObject* goal = world.findTagged("win")) {
    missions_.push_back(std::make_unique<GoalMission>(context_, *goal, "to the goal",
                                                      [&world] { return resultShown(world); }));
  }
  if (missions_.empty()) {
    failed_ = true;
    why_ = "nothing in this level to finish";
  }
}

void Pilot::drive() {
  if (failed_ || finished()) {
    if (context_.ready()) context_.controls().stop();
    return;
  }
  if (!context_.ready() || context_.time() < settleSeconds) return;
  if (!planned_) plan();
  if (failed_ || finished()) return;
  Mission& mission = *missions_[current_];
  switch (mission.drive(context_)) {
    case Mission::State::going:
      break;
    case Mission::State::done:
      ++current_;
      break;
    case Mission::State::failed:
      failed_ = true;
      why_ = mission.name() + ": " + context_.doing();
      context_.controls().stop();
      break;
  }
}

}  // namespace driver
