#pragma once
// When a video of a run takes its pictures: at a fixed rate on the run's own clock (the recorded frame
// times added up), whatever the speed of the machine that renders it. Video frame k shows the game as
// the first frame at or past k / fps seconds left it; a long frame gives several pictures of it, a run
// of short frames one picture for several.

#include <cstdint>

namespace app {

class VideoClock {
 public:
  explicit VideoClock(int fps) : fps_(fps) {}
  // The run has reached `seconds` (after a frame): the number of video frames due now.
  int framesDue(double seconds);
  std::int64_t frames() const { return next_; }
  int fps() const { return fps_; }

 private:
  int fps_;
  std::int64_t next_ = 0;  // the next video frame
};

}  // namespace app
