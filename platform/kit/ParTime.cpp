/*
 * Writes the level's par time on a label and measures the game time since the clock was last
 * started. Elapsed time is the difference from a stored start, so nothing has to run each frame.
 */
#include "platform/kit/ParTime.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/World.h"

namespace kit {

void ParTime::onStart() {
  // A par of 0 leaves the label's own text alone.
  if (label && parTime > 0.0f) label->text = shown(parTime);
  restartClock();
}

void ParTime::restartClock() {
  startedAt_ = world().time().time;
}

float ParTime::elapsed() const {
  return static_cast<float>(std::max(world().time().time - startedAt_, 0.0));
}

std::string ParTime::shown(float seconds) {
  // Rounded up, so 44.2 seconds reads "par 0:45"; clock rounds down, so 38.9 reads "0:38".
  const long whole = static_cast<long>(std::ceil(std::max(seconds, 0.0f)));
  return fmt::format("par {}:{:02}", whole / 60, whole % 60);
}

std::string ParTime::clock(float seconds) {
  const long whole = static_cast<long>(std::floor(std::max(seconds, 0.0f)));
  return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

void ParTime::describe(engine::TypeBuilder<ParTime>& t) {
  t.name("ParTime");
  t.about(
      "The time a good run of the level takes, shown on its result panel as \"par m:ss\", and the level's "
      "clock for its result.");
  t.field("parTime", &ParTime::parTime);
  t.field("label", &ParTime::label);
}

}  // namespace kit
