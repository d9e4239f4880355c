#include "app/pacing/FrameLimiter.h"

namespace app {

void FrameLimiter::setRate(double framesPerSecond) {
  const double period = framesPerSecond > 0.0 ? 1.0 / framesPerSecond : 0.0;
  if (period == period_) return;
  period_ = period;
  started_ = false;
}

double FrameLimiter::waitBefore(double now) {
  if (period_ <= 0.0) return 0.0;
  // Late by less than a period, the frame starts now and the schedule stays: the next wait is shorter.
  const double start = started_ && now < next_ + period_ ? next_ : now;
  started_ = true;
  next_ = start + period_;
  return start > now ? start - now : 0.0;
}

}  // namespace app
