/*
 * Maps the dropdown's entries to stored caps and back. The dropdown is filled from the store once,
 * at start; after that, changes go from it to the store.
 */
#include "menu/FrameRateSetting.h"

#include <algorithm>

#include "core/Vocabulary.h"
#include "platform/engine/World.h"

int FrameRateSetting::storedCap(const prefs::PrefStore& prefs) {
  const int stored = prefs.getInt(Keys::frameRateCap, defaultCap);
  // A stored 45 is not in the list and reads as 60, while a stored 0 is a real choice and is
  // returned as it is.
  return std::find(caps.begin(), caps.end(), stored) != caps.end() ? stored : defaultCap;
}

void FrameRateSetting::setFrameRate() {
  if (!frameRateDrop) return;
  const auto index = static_cast<std::size_t>(std::clamp(frameRateDrop->value(), 0, int(caps.size()) - 1));
  world().prefs().setInt(Keys::frameRateCap, caps[index]);
}

void FrameRateSetting::onStart() {
  if (!frameRateDrop) return;
  const int cap = storedCap(world().prefs());
  // storedCap returns a member of caps, so this search finds it and the index is 0 to 2.
  frameRateDrop->setValueWithoutNotify(
      static_cast<int>(std::find(caps.begin(), caps.end(), cap) - caps.begin()));
}

void FrameRateSetting::describe(engine::TypeBuilder<FrameRateSetting>& t) {
  t.name("FrameRateSetting");
  t.about(
      "The settings' frame-rate choice: at most 30 or 60 frames a second, or unlimited, stored for the "
      "window.");
  t.field("frameRateDrop", &FrameRateSetting::frameRateDrop);
  t.action("setFrameRate", &FrameRateSetting::setFrameRate);
}
