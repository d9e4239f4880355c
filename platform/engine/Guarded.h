#pragma once
// Running the game's code so that one failure is logged and the game goes on: a callback, a routine's
// step, a routine's wait condition.

#include <cstddef>
#include <exception>
#include <span>

#include <fmt/format.h>

#include "platform/engine/Component.h"
#include "platform/engine/Log.h"

namespace engine {

// The callback's name as the game's code spells it ("onStart").
const char* callbackName(Callback callback);

// Runs `call`; a failure is logged as "<what()> failed: <reason>" and gives false.
template <class Fn, class What>
bool guardedCall(Log& log, Fn&& call, What&& what) {
  try {
    call();
    return true;
  } catch (const std::exception& e) {
    log.error(fmt::format("{} failed: {}", what(), e.what()));
  } catch (...) {
    log.error(fmt::format("{} failed", what()));
  }
  return false;
}

// Runs one callback of `component`; a failure is logged with the callback's name.
template <class Fn>
void guarded(Log& log, Component& component, Callback callback, Fn&& call) {
  guardedCall(
      log, [&] { call(component); },
      [&] { return fmt::format("{} on '{}'", callbackName(callback), component.name()); });
}

// Logs the failure being handled (inside a catch) as guarded() does.
void logCallbackFailure(Log& log, const Component& component, Callback callback);

// GCC guesses that a callback is the base's empty one and tests for it before every call; the
// components in a callback's list always have their own, so the test only costs.
#if defined(__GNUC__) && !defined(__clang__)
#define ENGINE_NO_GUESSED_CALLS __attribute__((optimize("no-devirtualize-speculatively")))
#else
#define ENGINE_NO_GUESSED_CALLS
#endif

// Runs `call` on each live component of `items`, in order; a failure is logged as guarded() logs it
// and the walk goes on with the next one. One try around the walk rather than one a call, so that a
// frame's calls cost what a plain loop of virtual calls costs. Nothing may add to or remove from the
// list walked while the calls run (the world's lists of per-frame and per-physics-step callbacks
// change only between their walks).
template <class Fn>
ENGINE_NO_GUESSED_CALLS void guardedEach(Log& log, std::span<Component* const> items, Callback callback,
                                         Fn&& call) {
  Component* const* item = items.data();
  Component* const* const end = item + items.size();
  while (item != end) {
    try {
      for (; item != end; ++item) {
        if ((*item)->isLive()) call(**item);
      }
    } catch (...) {
      logCallbackFailure(log, **item, callback);
      ++item;
    }
  }
}

}  // namespace engine
