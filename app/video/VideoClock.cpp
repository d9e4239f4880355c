#include "app/video/VideoClock.h"

namespace app {

int VideoClock::framesDue(double seconds) {
  // A hair of slack: frame times written as floats add up to a little more or less than the rate's
  // multiples.
  constexpr double slack = 1e-6;
  int due = 0;
  while (static_cast<double>(next_) / fps_ <= seconds + slack) {
    ++next_;
    ++due;
  }
  return due;
}

}  // namespace app
