/*
 * Judges after each drawn frame whether anything still moves, and gives the one limiter the idle
 * or the active rate when that answer changes.
 */
#include "app/pacing/FramePacer.h"

#include <algorithm>

namespace app {

double FramePacer::limiterRate(int cap, int refreshRate, bool vsync) {
  if (cap <= 0) return 0.0;
  const int display = refreshRate > 0 ? refreshRate : unknownRefreshRate;
  // At 60 Hz vsync alone keeps caps of 60 and 144; a cap of 30 goes on to the limiter.
  if (vsync && cap >= display) return 0.0;
  return std::min(cap, display);
}

void FramePacer::setActiveRate(double framesPerSecond) {
  activeRate_ = std::max(framesPerSecond, 0.0);
  applyRate();
}

void FramePacer::frameDrawn(const Frame& frame) {
  if (frame.input) {
    lastInput_ = frame.now;
    seenInput_ = true;
  }
  if (!seenFrame_ || frame.picture != picture_) {
    picture_ = frame.picture;
    pictureSince_ = frame.now;
    seenFrame_ = true;
  }
  const bool quiet = !seenInput_ || frame.now - lastInput_ >= quietAfterInput;
  const bool still = frame.gamePaused || frame.now - pictureSince_ >= stillBeforeIdle;
  const bool idle = frame.minimised || (quiet && still);
  if (idle == idle_) return;
  idle_ = idle;
  applyRate();
}

void FramePacer::applyRate() {
  // 0 means unlimited, so it needs its own test: idling turns 0 or 60 into 4, but leaves 2.
  limiter_.setRate(idle_ && (activeRate_ <= 0.0 || activeRate_ > idleRate) ? idleRate : activeRate_);
}

}  // namespace app
