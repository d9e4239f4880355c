#pragma once
// Running the game's code so that one failure is logged and the game goes on: a callback, a routine's
// step, a routine's wait condition.

#include <exception>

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

}  // namespace engine
