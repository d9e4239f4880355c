#pragma once
// Holds frames to a rate: each frame starts one period after the one before, so a wait that ran a
// little long is made up by the next one. A frame later than a whole period starts a fresh schedule
// instead of a burst of frames catching up. Times are seconds on any steady clock.

namespace app {

class FrameLimiter {
 public:
  // Frames a second; 0 or less: no limit. A new rate starts a fresh schedule.
  void setRate(double framesPerSecond);
  double rate() const { return period_ > 0.0 ? 1.0 / period_ : 0.0; }

  // A frame is about to start at `now`: how long to wait first (0: start at once).
  double waitBefore(double now);

 private:
  double period_ = 0.0;
  double next_ = 0.0;  // when the next frame is due
  bool started_ = false;
};

}  // namespace app
