#include "app/driver/ForkWork.h"

#include <algorithm>
#include <cmath>

#include "app/driver/DriveContext.h"
#include "app/driver/DriveMath.h"
#include "platform/engine/World.h"
#include "platform/kit/ForkPlatform.h"

namespace driver {

namespace {

// The line-up: from `lineUpDistance` out along the runners the tines fit between them within these
// tolerances (gaps of 0.5 m round tines of 0.2 m).
constexpr float lineUpDistance = 15.0f;  // the tines' middle this far before the piece
constexpr float finalApproach = 9.0f;    // the last metres before the piece, steered closely
constexpr float entryCheck = -1.7f;      // the tines' middle this far before the piece: last check
constexpr float lateralTolerance = 0.12f;
constexpr float headingTolerance = 0.05f;  // radians
constexpr float backAwayTo = 12.0f;        // backing away ends this far before the piece

}  // namespace

void ForkWork::reset() {
  piece_.reset();
  navigator_.reset();
  setStep(Step::lineUp);
}

void ForkWork::setStep(Step step) {
  step_ = step;
  stepStart_ = context_.time();
  if (step == Step::lineUp) navigator_.reset();
}

glm::vec2 ForkWork::tineCentre() const {
  return context_.origin() + headingVector(context_.heading()) * context_.shape().forkAhead;
}

bool ForkWork::carrying(const engine::SceneObject& piece) const {
  const glm::vec3 at = piece.transform().position();
  return at.y > groundOfPiece_ + 0.1f && glm::length(flat(at) - tineCentre()) < 1.2f;
}

glm::vec2 ForkWork::approachFor(engine::SceneObject& piece) {
  const glm::vec2 centre = flat(piece.transform().position());
  glm::vec2 runners = flat(piece.transform().forward());
  runners = glm::length(runners) > 1e-4f ? glm::normalize(runners) : glm::vec2(0.0f, 1.0f);
  if (piece_.get() != &piece) {
    // From the side the truck is on: the shorter way round.
    piece_ = &piece;
    // Where the piece stands when on the ground: it may have come to rest on the tines already.
    groundOfPiece_ = std::min(piece.transform().position().y, context_.groundHeight() + 0.05f);
    // The nearer line-up, counting a turn round as metres too.
    const glm::vec2 tines = tineCentre();
    const float heading = context_.heading();
    auto cost = [&](glm::vec2 along) {
      return glm::length(centre - along * lineUpDistance - tines) +
             10.0f * std::abs(turnBetween(heading, headingOf(along)));
    };
    approach_ = cost(runners) <= cost(-runners) ? runners : -runners;
    setStep(Step::lineUp);
  }
  // The piece may have turned a little when nudged.
  approach_ = glm::dot(approach_, runners) >= 0.0f ? runners : -runners;
  return approach_;
}

ForkWork::Result ForkWork::pickUp(engine::SceneObject& piece) {
  approachFor(piece);
  static constexpr const char* steps[] = {
      "lining up", "on the runners' line", "backing away", "creeping in", "lifting",
      "lowering",  "backing off"};
  context_.say(std::string("fetching the cargo: ") + steps[static_cast<int>(step_)]);
  switch (step_) {
    case Step::lineUp:
      lineUp(piece);
      break;
    case Step::backAway: {
      context_.controls().forks(false, true);
      const glm::vec2 centre = flat(piece.transform().position());
      const float along = glm::dot(tineCentre() - centre, approach_);
      const bool clear = along <= -backAwayTo || glm::length(tineCentre() - centre) > backAwayTo;
      if (!clear && context_.time() - stepStart_ < 8.0) {
        // Straight back along the truck's heading, easing the rear toward the runners' line.
        const float lateral = rightOf(centre, approach_, tineCentre());
        const bool atForks = glm::length(tineCentre() - centre) < 4.0f;
        context_.controls().holdSpeed(-2.0f, atForks ? 0.0f : std::clamp(lateral * 0.4f, -0.5f, 0.5f));
      } else {
        setStep(Step::lineUp);
      }
      break;
    }
    case Step::approach:
      approach(piece);
      break;
    case Step::creepIn:
      creepIn(piece);
      break;
    case Step::lift:
      lift(piece);
      if (step_ == Step::lift && carrying(piece) && context_.time() - stepStart_ > 0.2) {
        const auto* forks = context_.controls().forks();
        if (forks && forks->height() >= forks->lowest + liftHeight) return Result::done;
      }
      break;
    case Step::lower:
    case Step::backOff:
      setStep(Step::lineUp);
      break;
  }
  return Result::working;
}

ForkWork::Alignment ForkWork::alignmentTo(const engine::SceneObject& piece) const {
  const glm::vec2 centre = flat(piece.transform().position());
  const glm::vec2 tines = tineCentre();
  return {centre, tines, glm::dot(tines - centre, approach_), rightOf(centre, approach_, tines),
          turnBetween(context_.heading(), headingOf(approach_))};
}

void ForkWork::lineUp(engine::SceneObject& piece) {
  TruckControls& controls = context_.controls();
  controls.forks(false, true);
  const auto [centre, tines, along, lateral, heading] = alignmentTo(piece);
  if (carrying(piece)) {
    // It came to rest on the tines (placed where they were): lift it as it is.
    setStep(Step::lift);
    return;
  }
  if (glm::length(tines - centre) < 4.0f) {
    // The piece stands at the forks (placed there, or pushed): back away from it first.
    setStep(Step::backAway);
    return;
  }
  if (along > -lineUpDistance - 4.0f && along < -finalApproach + 2.0f && std::abs(lateral) < 1.3f &&
      std::abs(heading) < 0.32f) {
    setStep(Step::approach);
    approach(piece);
    return;
  }
  NavigationGoal goal;
  goal.region.centre = centre - approach_ * lineUpDistance;
  goal.region.boxHeading = headingOf(approach_);
  goal.region.halfSize = {1.0f, 3.0f};
  goal.region.ahead = context_.shape().forkAhead - context_.shape().rearAxle;
  goal.region.wantHeading = true;
  goal.region.heading = headingOf(approach_);
  goal.region.headingTolerance = 0.26f;
  goal.follow.speed = 6.0f;
  if (navigator_.drive(goal) == Navigator::Status::failed) {
    // Nowhere to line up from this side: try the other.
    approach_ = -approach_;
    navigator_.reset();
  }
}

void ForkWork::approach(engine::SceneObject& piece) {
  TruckControls& controls = context_.controls();
  controls.forks(false, true);
  const auto [centre, tines, along, lateral, heading] = alignmentTo(piece);
  if (along > -finalApproach && std::abs(lateral) < 0.4f && std::abs(heading) < 0.12f) {
    setStep(Step::creepIn);
    creepIn(piece);
    return;
  }
  if (along > -4.0f || std::abs(lateral) > 2.0f || std::abs(heading) > 0.6f) {
    setStep(Step::backAway);
    return;
  }
  // Onto the runners' line: the rear axle steers after a point on the line ahead of it, further out
  // the further off the line it is.
  const PathPoint pose = context_.pose();
  const float rearAlong = glm::dot(pose.position - centre, approach_);
  const float rearLateral = rightOf(centre, approach_, pose.position);
  const float lookAhead = std::clamp(std::abs(rearLateral) * 1.5f + 5.0f, 5.0f, 10.0f);
  const glm::vec2 target = centre + approach_ * (rearAlong + lookAhead);
  const glm::vec2 toTarget = target - pose.position;
  const float alpha = turnBetween(pose.heading, headingOf(toTarget));
  const float steerAngle =
      std::atan2(2.0f * context_.shape().wheelBase() * std::sin(alpha), glm::length(toTarget));
  controls.holdSpeed(std::clamp(-along * 0.3f, 1.2f, 4.0f), steerAngle / context_.shape().maxSteer);
}

void ForkWork::creepIn(engine::SceneObject& piece) {
  TruckControls& controls = context_.controls();
  controls.forks(false, true);
  const auto [centre, tines, along, lateral, heading] = alignmentTo(piece);
  const bool lined = std::abs(lateral) < lateralTolerance && std::abs(heading) < headingTolerance;
  if (along < -finalApproach - 3.0f) {
    setStep(Step::lineUp);
    return;
  }
  if (along >= entryCheck && along < entryCheck + 0.6f && !lined) {
    // The tines would hit a runner: back away and line up again.
    setStep(Step::backAway);
    return;
  }
  if (along >= -0.05f) {
    controls.stop();
    if (std::abs(context_.speed()) < 0.05f) setStep(Step::lift);
    return;
  }
  // Steering on the runners' line: the heading error plus a pull toward the line (Stanley).
  const float speed = context_.speed();
  const float steerAngle = heading - std::atan2(1.0f * lateral, std::abs(speed) + 0.5f);
  controls.holdSpeed(std::clamp(-along * 0.4f, 0.6f, 2.5f), steerAngle / context_.shape().maxSteer);
}

void ForkWork::lift(engine::SceneObject& piece) {
  TruckControls& controls = context_.controls();
  controls.stop();
  const kit::ForkPlatform* forks = controls.forks();
  if (!forks) return;
  if (forks->height() < forks->lowest + liftHeight) {
    controls.forks(true, false);
    return;
  }
  controls.forks(false, false);
  // Riding on the tines, the piece has come up with them; otherwise the tines missed the deck.
  if (!carrying(piece) && context_.time() - stepStart_ > 2.0) setStep(Step::backAway);
}

ForkWork::Result ForkWork::setDown(float backOff) {
  TruckControls& controls = context_.controls();
  if (step_ != Step::lower && step_ != Step::backOff) setStep(Step::lower);
  if (step_ == Step::lower) {
    controls.stop();
    const kit::ForkPlatform* forks = controls.forks();
    if (forks && forks->height() > forks->lowest + 0.001f) {
      controls.forks(false, true);
      return Result::working;
    }
    controls.forks(false, false);
    backFrom_ = context_.origin();
    setStep(Step::backOff);
  }
  controls.forks(false, true);
  if (glm::length(context_.origin() - backFrom_) < backOff && context_.time() - stepStart_ < 10.0) {
    controls.holdSpeed(-2.0f, 0.0f);
    return Result::working;
  }
  controls.stop();
  return std::abs(context_.speed()) < 0.3f ? Result::done : Result::working;
}

}  // namespace driver
