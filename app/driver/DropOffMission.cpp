/*
 * Carries parcels to the drop zone one at a time until the zone's own count reaches its target.
 * Each call to drive does one frame's work and returns: choose a parcel if none is held in
 * parcel_, fetch it with forkWork_, then steer it to the zone with navigator_. The carrying_ flag
 * separates fetching from carrying and drops back to fetching when the load is lost.
 */
#include "app/driver/DropOffMission.h"

#include <limits>

#include "app/driver/DriveContext.h"
#include "app/driver/DriveMath.h"
#include "platform/engine/World.h"
#include "platform/physics/RigidBody.h"

namespace driver {

engine::SceneObject* DropOffMission::nearestParcel(const DriveContext& context) const {
  engine::SceneObject* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const char* tag : {"kargo", "kargo2"}) {
    for (engine::SceneObject* parcel : context.world().findAllWithTag(tag)) {
      // Tagged objects without a body of their own are passed over.
      if (!parcel->component<physics::RigidBody>()) continue;
      const float distance = glm::length(flat(parcel->transform().position()) - context.origin());
      // Strictly nearer, so at equal distance the one found first stays, and "kargo" is searched
      // before "kargo2".
      if (distance < best) {
        best = distance;
        nearest = parcel;
      }
    }
  }
  return nearest;
}

Mission::State DropOffMission::drive(DriveContext& context) {
  TruckControls& controls = context.controls();
  const kargosistem* dropOff = dropOff_.get();
  if (!dropOff) return State::failed;
  // Checked before a parcel is looked for: with the target reached, having none left is success
  // and not failure.
  if (dropOff->count() >= dropOff->kargosayisi) {
    controls.stop();
    return State::done;
  }
  engine::SceneObject* parcel = parcel_.get();
  if (!parcel) {
    // The last one was counted (or never chosen): the next.
    carrying_ = false;
    // Both helpers may still hold state from the parcel before, so they start afresh with the new
    // one.
    forkWork_.reset();
    navigator_.reset();
    parcel = nearestParcel(context);
    parcel_ = parcel;
    if (!parcel) {
      context.say("no parcel left to carry");
      controls.stop();
      return State::failed;
    }
  }
  if (!carrying_) {
    context.say("fetching " + parcel->name());
    if (forkWork_.pickUp(*parcel) == ForkWork::Result::done) {
      carrying_ = true;
      navigator_.reset();
    }
    // Also returned in the frame the pickup completes; carrying begins with the next call.
    return State::going;
  }
  controls.forks(false, false);
  if (!forkWork_.carrying(*parcel)) {
    // Dropped on the way: picked up again where it lies.
    carrying_ = false;
    forkWork_.reset();
    return State::going;
  }
  context.say("carrying " + parcel->name() + " to the drop zone");
  NavigationGoal goal;
  goal.region.centre = flat(dropOff->transform().position());
  goal.region.halfSize = {0.45f, 0.45f};
  // Poses are taken at the rear axle, so the fork distance is measured from there too: forks 1.8
  // ahead of the origin and an axle at -0.9 give 2.7. It is the load that must reach the zone, not
  // the truck.
  goal.region.ahead = context.shape().forkAhead - context.shape().rearAxle;
  // The parcel rides along and the zone is the destination, so neither may count as an obstacle.
  goal.ignore.push_back(parcel);
  goal.ignore.push_back(&dropOff_->object());
  // A load on the forks: gently round the bends, so it does not shift.
  goal.follow.speed = 5.0f;
  goal.follow.bendSpeed = 2.0f;
  goal.follow.braking = 1.2f;
  if (navigator_.drive(goal) == Navigator::Status::failed) {
    context.say("no way to the drop zone (" + navigator_.trouble() + ")");
    return State::failed;
  }
  return State::going;
}

}  // namespace driver
