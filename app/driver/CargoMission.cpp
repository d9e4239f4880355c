#include "app/driver/CargoMission.h"

#include "app/driver/DriveContext.h"
#include "app/driver/DriveMath.h"
#include "core/GameManager.h"
#include "core/targetChangeColor.h"
#include "platform/engine/World.h"

namespace driver {

namespace {

constexpr float backOutDistance = 6.5f;
constexpr double settleWait = 6.0;  // the zone settles a piece in 2 s; then it goes

// The newest piece waiting in the level: after a delivery the next one is placed while the old one
// is still there for a frame.
engine::SceneObject* newestPiece(const engine::World& world) {
  std::vector<engine::SceneObject*> pieces = world.findAllWithTag("Cargo");
  return pieces.empty() ? nullptr : pieces.back();
}

bool shown(const engine::Handle<engine::SceneObject>& panel) {
  return panel && panel->effectiveActive();
}

}  // namespace

std::string_view CargoMission::phaseName(Phase phase) {
  static constexpr std::string_view names[] = {"fetch", "carry", "set down", "settle"};
  return names[static_cast<int>(phase)];
}

void CargoMission::setPhase(DriveContext& context, Phase phase) {
  phase_ = phase;
  phaseStart_ = context.time();
  navigator_.reset();
}

Mission::State CargoMission::drive(DriveContext& context) {
  engine::World& world = context.world();
  TruckControls& controls = context.controls();
  // The level's count reached (what the zone counts, as its finish line tells) and the piece that
  // reached it delivered.
  const GameManager* gameManager = GameManager::Instance.get();
  if (const targetChangeColor* zoneCounter = targetChangeColor::Instance.get();
      !endless_ && zoneCounter && zoneCounter->kargosayisi > 0 &&
      zoneCounter->count() >= zoneCounter->kargosayisi && gameManager && gameManager->collectedCargo() >= 1) {
    controls.stop();
    return State::done;
  }
  if (const GameManager* manager = GameManager::Instance.get(); manager && shown(manager->panelGameOver)) {
    context.say("the countdown ran out");
    return endless_ ? State::going : State::failed;
  }
  engine::SceneObject* piece = piece_.get();
  // A piece delivered while the forks go down still gets them out of the zone first.
  const bool pieceNeeded = phase_ == Phase::fetch || phase_ == Phase::carry;
  if (!piece && pieceNeeded) {
    piece = newestPiece(world);
    piece_ = piece;
    if (phase_ != Phase::fetch) setPhase(context, Phase::fetch);
    forkWork_.reset();
  }
  if (!piece && pieceNeeded) {
    context.say("waiting for cargo");
    controls.stop();
    return State::going;
  }
  switch (phase_) {
    case Phase::fetch:
      if (forkWork_.pickUp(*piece) == ForkWork::Result::done) setPhase(context, Phase::carry);
      break;
    case Phase::carry: {
      controls.forks(false, false);
      if (parking_) {
        context.say("parked with the cargo");
        controls.stop();
        break;
      }
      if (!forkWork_.carrying(*piece)) {
        // Dropped on the way: pick it up again where it lies.
        forkWork_.reset();
        setPhase(context, Phase::fetch);
        break;
      }
      engine::SceneObject* zone = world.findTagged("Finish");
      if (!zone) {
        context.say("waiting for the zone");
        controls.stop();
        break;
      }
      context.say("carrying the cargo to the zone");
      NavigationGoal goal;
      goal.region.centre = flat(zone->transform().position());
      goal.region.halfSize = {0.45f, 0.45f};
      goal.region.ahead = context.shape().forkAhead - context.shape().rearAxle;
      goal.ignore.push_back(piece);
      // A load on the forks: gently round the bends, so it does not shift.
      goal.follow.speed = 5.0f;
      goal.follow.bendSpeed = 2.0f;
      goal.follow.braking = 1.2f;
      if (navigator_.drive(goal) == Navigator::Status::arrived) setPhase(context, Phase::setDown);
      break;
    }
    case Phase::setDown:
      context.say("setting the cargo down");
      if (forkWork_.setDown(backOutDistance) == ForkWork::Result::done) setPhase(context, Phase::settle);
      break;
    case Phase::settle:
      // Delivered: the piece goes and a new one is placed. Still there after the settling time:
      // it is fetched again.
      context.say("waiting for the delivery");
      controls.stop();
      if (!piece_ || context.time() - phaseStart_ > settleWait) {
        piece_.reset();
        forkWork_.reset();
        setPhase(context, Phase::fetch);
      }
      break;
  }
  return State::going;
}

}  // namespace driver
