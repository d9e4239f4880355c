/*
 * Holds an index into a list of names plus a per-pixel light count derived from it. Stepping up or
 * down goes through setLevel, which updates its fields before it calls the one listener.
 */
#include "platform/engine/QualityLevels.h"

#include <stdexcept>
#include <utility>

namespace engine {

std::vector<std::string> QualityLevels::defaultNames() {
  return {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
}

QualityLevels::QualityLevels(std::vector<std::string> names) : names_(std::move(names)) {
  if (names_.empty()) throw std::invalid_argument("QualityLevels: the list of quality levels is empty");
  level_ = static_cast<int>(names_.size()) - 1;
  pixelLights_ = pixelLightsOfLevel(level_);
}

void QualityLevels::setLevel(int index, bool applyExpensiveChanges) {
  int last = static_cast<int>(names_.size()) - 1;
  // With the six default names, -3 becomes 0 and 9 becomes 5.
  level_ = index < 0 ? 0 : (index > last ? last : index);
  pixelLights_ = pixelLightsOfLevel(level_);
  lastChangeAppliedExpensive_ = applyExpensiveChanges;
  // A setLevel made by the running listener returns here with its fields already updated, so
  // notifications do not recurse.
  if (!listener_ || notifying_) return;
  notifying_ = true;
  // Copied so the listener may replace itself while it runs; the flag is reset even if it throws.
  ChangeListener listener = listener_;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{notifying_};
  listener(level_);
}

void QualityLevels::increaseLevel(bool applyExpensiveChanges) {
  if (level_ + 1 < static_cast<int>(names_.size())) setLevel(level_ + 1, applyExpensiveChanges);
}

void QualityLevels::decreaseLevel(bool applyExpensiveChanges) {
  if (level_ > 0) setLevel(level_ - 1, applyExpensiveChanges);
}

}  // namespace engine
