/*
 * Runs coroutines as slots in a list, each with its owner, its handle and the frame or clock time
 * it waits on. Both start and resumeDue go through resume, which advances a routine by one step
 * and notes when it may continue. Stopping only flags a slot; dropFinished frees the coroutine
 * later, so a routine can stop itself while it runs.
 */
#include "platform/engine/RoutineQueue.h"

#include <exception>
#include <utility>
#include <variant>

#include <fmt/format.h>

#include "platform/engine/Component.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

namespace engine {

RoutineQueue::~RoutineQueue() {
  stopAll();
  dropFinished();
}

RoutineHandle RoutineQueue::start(Component& owner, Routine routine) {
  if (!owner.isAlive() || !owner.object().effectiveActive()) {
    log_.error(fmt::format("a routine of '{}' cannot start while its object is inactive", owner.name()));
    return {};
  }
  int id = nextId_++;
  // The queue now owns the coroutine and must destroy it. Ids begin at 1, so the empty handle
  // returned above matches no slot.
  slots_.push_back(Slot{id, &owner, routine.release(), 0, 0.0, false});
  resume(slots_.size() - 1);
  return RoutineHandle{id};
}

void RoutineQueue::resume(std::size_t index) {
  // The handle is copied out because the step may start other routines, and the growing list would
  // invalidate a reference to the slot.
  Routine::CoroutineHandle handle = slots_[index].handle;
  handle.resume();
  Slot& slot = slots_[index];  // the list may have grown meanwhile
  auto& promise = handle.promise();
  if (promise.error) {
    guardedCall(
        log_, [&] { std::rethrow_exception(std::exchange(promise.error, nullptr)); },
        [&] { return nameOf(slot); });
    slot.finished = true;
    return;
  }
  if (handle.done()) {
    slot.finished = true;
    return;
  }
  // Between frames, "the next frame" is the coming one.
  slot.frame = inFrame_ ? time_.frame : time_.frame - 1;
  // Sleep{0.5} begun at game time 10.0 gives a deadline of 10.5.
  if (const auto* w = std::get_if<Sleep>(&promise.wait)) slot.deadline = time_.time + w->seconds;
  if (const auto* w = std::get_if<SleepReal>(&promise.wait)) {
    slot.deadline = time_.realTime + w->seconds;
  }
}

std::string RoutineQueue::nameOf(const Slot& slot) {
  return fmt::format("a routine of '{}'", slot.owner->name());
}

void RoutineQueue::resumeDue(Phase phase) {
  // The count is fixed up front, so routines started during this pass are not visited by it.
  for (std::size_t i = 0, n = slots_.size(); i < n; ++i) {
    Slot& slot = slots_[i];
    if (slot.finished) continue;
    const Wait& wait = slot.handle.promise().wait;
    bool due = false;
    // The frame number is not compared here: a routine that begins this wait during the afterFrame
    // phase resumes at the end of the same frame.
    if (std::holds_alternative<FrameEnd>(wait)) {
      due = phase == Phase::frameEnd;
    } else if (phase == Phase::afterFrame && slot.frame < time_.frame) {
      if (std::holds_alternative<NextFrame>(wait)) due = true;
      if (std::holds_alternative<Sleep>(wait)) due = time_.time >= slot.deadline;
      if (std::holds_alternative<SleepReal>(wait)) due = time_.realTime >= slot.deadline;
      if (const auto* until = std::get_if<WaitUntil>(&wait)) {
        // An empty condition counts as met; one that throws ends its routine.
        if (!guardedCall(
                log_, [&] { due = !until->done || until->done(); }, [&] { return nameOf(slot); })) {
          slot.finished = true;
        }
      }
    }
    if (due && !slot.finished) resume(i);
  }
  dropFinished();
}

void RoutineQueue::stop(RoutineHandle handle) {
  for (Slot& slot : slots_) {
    if (slot.id == handle.id) slot.finished = true;
  }
}

void RoutineQueue::stopOwnedBy(const Component& owner) {
  for (Slot& slot : slots_) {
    if (slot.owner == &owner) slot.finished = true;
  }
}

void RoutineQueue::stopAll() {
  for (Slot& slot : slots_) slot.finished = true;
}

void RoutineQueue::dropFinished() {
  std::erase_if(slots_, [](Slot& slot) {
    if (slot.finished) slot.handle.destroy();
    return slot.finished;
  });
}

}  // namespace engine
