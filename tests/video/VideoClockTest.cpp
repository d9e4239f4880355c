// A run's video takes its pictures on the run's own clock: at 30 a second, frames of 1/60 s give a
// picture every second frame, a hitch of a tenth of a second three pictures of the same frame, and a
// run of tiny frames one picture for many.

#include <gtest/gtest.h>

#include <vector>

#include "app/video/VideoClock.h"

namespace {

TEST(VideoClock, TakesPicturesAtAFixedRateOfTheRecordedTime) {
  struct Case {
    const char* name;
    std::vector<float> frames;  // recorded frame times
    std::vector<int> due;       // pictures after each
  };
  const Case cases[] = {
      {"60 frames a second", {1 / 60.0f, 1 / 60.0f, 1 / 60.0f, 1 / 60.0f, 1 / 60.0f}, {1, 1, 0, 1, 0}},
      {"a hitch", {1 / 60.0f, 0.1f, 1 / 60.0f}, {1, 3, 1}},
      {"tiny frames", {0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.01f}, {1, 0, 0, 1, 0, 0, 1}},
      {"a frame of no time first", {0.0f, 1 / 30.0f}, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app::VideoClock clock(30);
    double time = 0.0;
    std::vector<int> due;
    for (float frame : c.frames) due.push_back(clock.framesDue(time += frame));
    EXPECT_EQ(due, c.due);
  }
}

}  // namespace
