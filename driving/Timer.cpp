/*
 * Takes the game time at start as zero and each frame splits the time since then into minutes,
 * seconds and hundredths, for the fields and the label alike.
 */
#include "driving/Timer.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/World.h"

namespace {

struct ClockParts {
  int minutes;
  int seconds;
  int fraction;
};

// Each part is rounded down, so the clock never runs ahead: 75.25 gives 1 minute, 15 seconds and
// 25 hundredths. Minutes are not wrapped, so 6000 seconds gives 100.
ClockParts split(float timecount) {
  return ClockParts{static_cast<int>(std::floor(timecount / 60.0f)),
                    static_cast<int>(std::floor(std::fmod(timecount, 60.0f))),
                    static_cast<int>(std::floor(std::fmod(timecount * 100.0f, 100.0f)))};
}

}  // namespace

void Timer::onStart() {
  starttime = static_cast<float>(world().time().time);
}

void Timer::onFrame() {
  timecount = static_cast<float>(world().time().time) - starttime;
  const ClockParts parts = split(timecount);
  minutes = parts.minutes;
  seconds = parts.seconds;
  fraction = parts.fraction;
  if (timerLabel) timerLabel->text = format(timecount);
}

std::string Timer::format(float count) {
  const ClockParts parts = split(count);
  return fmt::format("{:02} : {:02} : {:02}", parts.minutes, parts.seconds, parts.fraction);
}

void Timer::describe(engine::TypeBuilder<Timer>& t) {
  t.name("Timer");
  t.about("The lap clock: shows the game time since the level started as minutes, seconds and hundredths.");
  t.field("timerLabel", &Timer::timerLabel);
}
