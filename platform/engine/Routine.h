#pragma once
// Timed routines: coroutines that a component starts and that wait between their steps.
//
//   engine::Routine Blink() {
//     while (true) {
//       lamp.setActive(!lamp.ownActive());
//       co_await engine::Sleep{0.5};
//     }
//   }
//   routine_ = startRoutine(Blink());
//
// The first step runs inside startRoutine. A routine ends when it returns, when it is stopped by its
// handle, or when its component's object is destroyed or deactivated.

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

// Resume in the next frame, after the per-frame steps.
struct NextFrame {};
// Resume at the end of this frame, after rendering.
struct FrameEnd {};
// Resume once this many seconds of the game clock (scaled) have passed.
struct Sleep {
  double seconds = 0.0;
};
// Resume once this many seconds of the real-time clock have passed.
struct SleepReal {
  double seconds = 0.0;
};
// Resume in the first frame (after the per-frame steps) in which `done` returns true, for example
// when an asynchronous operation has completed.
// GCC 12 destroys the temporaries of a co_await operand twice; a condition that owns something (a
// lambda capturing a shared_ptr) must be named first:
//   engine::WaitUntil untilDone{[operation] { return operation->isDone(); }};
//   co_await untilDone;
struct WaitUntil {
  std::function<bool()> done;
};

using Wait = std::variant<NextFrame, FrameEnd, Sleep, SleepReal, WaitUntil>;

class Routine {
 public:
  struct promise_type {
    Wait wait;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    template <class W>
    requires std::is_constructible_v<Wait, W> std::suspend_always await_transform(W w) {
      wait = std::move(w);
      return {};
    }
  };
  using CoroutineHandle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Hands the coroutine over to the scheduler.
  CoroutineHandle release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(CoroutineHandle handle) : handle_(handle) {}
  CoroutineHandle handle_;
};

// Names a started routine so it can be stopped; stopping a finished one is harmless.
struct RoutineHandle {
  int id = 0;
  explicit operator bool() const { return id != 0; }
};

}  // namespace engine
