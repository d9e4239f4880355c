#pragma once
// Paces the window's frames. While something moves: vsync where the driver offers it, otherwise (or
// under the player's cap) the frame limiter. While nothing does (a minimised window; or, once the
// player has been quiet for a moment, a paused game or a picture that stays the same) a few frames a
// second, which the window cuts short as soon as an event arrives. Only the drawing is paced: the game's
// fixed physics step and clocks go by the wall clock as before. Times are seconds on a steady clock.

#include <cstdint>

#include "app/pacing/FrameLimiter.h"

namespace app {

class FramePacer {
 public:
  static constexpr double idleRate = 4.0;            // frames a second while nothing moves
  static constexpr double quietAfterInput = 0.5;     // seconds of full rate after each input
  static constexpr double stillBeforeIdle = 0.25;    // seconds a picture stays the same before idling
  static constexpr double longestActiveFrame = 0.1;  // a longer frame (a hitch) is cut to this
  static constexpr double longestIdleFrame = 1.25 / idleRate;
  static constexpr int unknownRefreshRate = 60;

  // The limiter's rate for the player's cap (frames a second, 0: unlimited), the display's refresh
  // rate (0: unknown, taken as 60) and whether vsync holds frames to that refresh: 0 where vsync
  // alone keeps to the cap, or where there is no cap.
  static double limiterRate(int cap, int refreshRate, bool vsync);

  // What the frame just drawn was like.
  struct Frame {
    double now = 0.0;
    std::uint64_t picture = 0;  // a digest of everything drawn
    bool input = false;         // the player did something since the last frame
    bool minimised = false;
    bool gamePaused = false;  // the game's clock stands still
  };

  // The rate while something moves (limiterRate); 0: no limit.
  void setActiveRate(double framesPerSecond);
  void frameDrawn(const Frame& frame);
  // A frame is about to start at `now`: how long to wait first.
  double waitBefore(double now) { return limiter_.waitBefore(now); }
  // Whether the coming wait is an idle one (an event may end it early).
  bool idle() const { return idle_; }
  // The longest frame time the game's clock takes in one step: an idle frame is long by design.
  double longestFrame() const { return idle_ ? longestIdleFrame : longestActiveFrame; }

 private:
  void applyRate();

  FrameLimiter limiter_;
  double activeRate_ = 0.0;
  bool idle_ = false;
  bool seenFrame_ = false;
  std::uint64_t picture_ = 0;
  double pictureSince_ = 0.0;
  double lastInput_ = 0.0;
  bool seenInput_ = false;
};

}  // namespace app
