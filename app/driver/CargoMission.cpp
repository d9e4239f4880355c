#include "app/driver/CargoMission.h"

#include "app/driver/DriveContext.h"
#include "app/driver/DriveMath.h"
#include "app/driver/LevelObjects.h"
#include "core/GameManager.h"
#include "core/TimerScript.h"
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
  const GameManager* gameManager = GameManager::Instance.get();
  const bool timed = TimerScript::Instance && TimerScript::Instance->object().effectiveActive();
  // The untimed mode ends on its result panel, once the level's count of pieces is delivered.
  if (!endless_ && !timed && resultShown(world)) {
    controls.stop();
    return State::done;
  }
  // The timed mode ends when its clock runs out: with pieces delivered, that is its result.
  if (gameManager && shown(gameManager->panelGameOver)) {
    if (endless_) return State::going;
    if (gameManager->collectedCargo() >= 1) {
      context.say("the countdown ran out after the deliveries");
      controls.stop();
      return State::done;
    }
    context.say("the countdown ran out");
    return State::failed;
  }
  // Against the clock, one piece is enough: the next is held on the forks until the time is up.
  if (!endless_ && timed && gameManager && gameManager->collectedCargo() >= 1) park();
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
