/*
 * Turns a failure caught around a callback into one log line with the callback's name, the
 * component's name and, for a std::exception, its reason.
 */
#include "platform/engine/Guarded.h"

#include <cstddef>
#include <iterator>

namespace engine {

const char* callbackName(Callback callback) {
  static constexpr const char* names[] = {
      "onCreate",      "onSwitchOn",     "onStart",        "onFrame",      "onLateFrame",
      "onPhysicsStep", "onTriggerBegin", "onTriggerTouch", "onTriggerEnd", "onCollisionBegin",
      "beforeDrawn",   "onSwitchOff",    "onRemove",       "onAppPause"};
  // Catches a missing or extra name, but not a wrong order: the enumerator's value is the index.
  static_assert(std::size(names) == static_cast<std::size_t>(Callback::count));
  return names[static_cast<std::size_t>(callback)];
}

void logCallbackFailure(Log& log, const Component& component, Callback callback) {
  try {
    // Rethrows the exception the caller is handling to sort it by type; outside a catch this would
    // terminate.
    throw;
  } catch (const std::exception& e) {
    log.error(fmt::format("{} on '{}' failed: {}", callbackName(callback), component.name(), e.what()));
  } catch (...) {
    log.error(fmt::format("{} on '{}' failed", callbackName(callback), component.name()));
  }
}

}  // namespace engine
