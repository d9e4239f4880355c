#pragma once
// The timed routines of one world. A routine's first step runs inside the call that starts it; it
// then resumes at its point of the frame (after the per-frame steps, or at the frame's end) once
// what it waits for has come, until it returns, is stopped by its handle, or its owner's object is
// destroyed or deactivated.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"

namespace engine {

class Component;
class Log;
struct Time;

class RoutineQueue {
 public:
  // Where in the frame routines resume: after the per-frame steps (next frame, seconds, a
  // condition), or at the frame's end.
  enum class Phase { afterFrame, frameEnd };

  // Reads the world's clocks and whether a frame runs; logs what a routine throws.
  RoutineQueue(const Time& time, const bool& inFrame, Log& log) : time_(time), inFrame_(inFrame), log_(log) {}
  RoutineQueue(const RoutineQueue&) = delete;
  RoutineQueue& operator=(const RoutineQueue&) = delete;
  ~RoutineQueue();

  // Starts a routine of `owner` and runs its first step; refused (logged) while the owner's object is
  // inactive.
  RoutineHandle start(Component& owner, Routine routine);
  void stop(RoutineHandle handle);
  void stopOwnedBy(const Component& owner);
  void stopAll();
  // Resumes every routine whose wait is over at this point of the frame.
  void resumeDue(Phase phase);
  // Frees the routines that have ended (before their owners are freed).
  void dropFinished();

 private:
  struct Slot {
    int id = 0;
    Component* owner = nullptr;
    Routine::CoroutineHandle handle;
    long long frame = 0;    // frame in which it last suspended
    double deadline = 0.0;  // for Sleep / SleepReal
    bool finished = false;
  };

  void resume(std::size_t index);
  static std::string nameOf(const Slot& slot);

  const Time& time_;
  const bool& inFrame_;
  Log& log_;
  std::vector<Slot> slots_;
  int nextId_ = 1;
};

}  // namespace engine
