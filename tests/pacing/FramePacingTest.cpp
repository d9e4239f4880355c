// Frame pacing on a made-up clock: the limiter's schedule (waits, a late frame made up, a hitch
// starting afresh), the rate chosen for a cap, a refresh rate and vsync, and when the window idles.

#include <gtest/gtest.h>

#include "app/pacing/FrameLimiter.h"
#include "app/pacing/FramePacer.h"

namespace pacing_test {
namespace {

constexpr double tolerance = 1e-9;

TEST(FrameLimiterTest, KeepsItsScheduleAndStartsAfreshAfterAHitch) {
  app::FrameLimiter limiter;
  EXPECT_EQ(limiter.waitBefore(5.0), 0.0);  // no rate: no wait
  limiter.setRate(50.0);                    // a period of 0.02 s
  struct Step {
    double now;  // when the frame before finished (one call a frame)
    double wait;
  };
  const Step steps[] = {
      {1.000, 0.0},    // the first frame starts at once: the next is due at 1.02
      {1.005, 0.015},  // early: waits for 1.02
      {1.030, 0.010},  // due at 1.04
      {1.065, 0.0},    // 5 ms late: starts now, and the schedule stays (the next due at 1.08) ...
      {1.070, 0.010},  // ... so this wait is the shorter
      {1.200, 0.0},    // a hitch of more than a period: no burst of frames to catch up ...
      {1.201, 0.019},  // ... the schedule starts again from 1.2
  };
  for (const Step& step : steps) EXPECT_NEAR(limiter.waitBefore(step.now), step.wait, tolerance) << step.now;

  limiter.setRate(25.0);  // a new rate starts at once, then keeps its own period
  EXPECT_EQ(limiter.waitBefore(1.202), 0.0);
  EXPECT_NEAR(limiter.waitBefore(1.203), 0.039, tolerance);
  limiter.setRate(0.0);
  EXPECT_EQ(limiter.waitBefore(1.204), 0.0);
}

TEST(FramePacerTest, LimiterRateForCapRefreshAndVsync) {
  struct Case {
    int cap, refresh;
    bool vsync;
    double rate;
  };
  const Case cases[] = {
      {60, 60, true, 0.0},    // vsync alone holds 60
      {60, 60, false, 60.0},  // no vsync: the limiter at the display's rate
      {60, 0, false, 60.0},   // refresh unknown: 60
      {60, 144, true, 60.0},  // a faster display: vsync against tearing, the limiter at the cap
      {60, 50, false, 50.0},  // a slower display: its own rate
      {30, 60, true, 30.0},   // below the display's rate
      {30, 0, false, 30.0},  {0, 60, false, 0.0},  // unlimited
      {0, 0, true, 0.0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(app::FramePacer::limiterRate(c.cap, c.refresh, c.vsync), c.rate)
        << c.cap << " " << c.refresh << " " << c.vsync;
}

// Drives a pacer at 60 frames a second; `frame` says what each drawn frame was like.
class FramePacerIdleTest : public ::testing::Test {
 protected:
  FramePacerIdleTest() { pacer.setActiveRate(60.0); }

  // Draws frames for `seconds`, waiting as told; false as soon as the pacer idles.
  bool activeFor(double seconds, app::FramePacer::Frame frame) {
    for (const double end = now + seconds; now < end;) {
      now += pacer.waitBefore(now) + 0.001;  // each frame takes 1 ms to draw
      frame.now = now;
      pacer.frameDrawn(frame);
      frame.input = false;  // the input came once, before the first of these frames
      if (pacer.idle()) return false;
    }
    return true;
  }

  app::FramePacer pacer;
  double now = 10.0;
};

TEST_F(FramePacerIdleTest, AStillPictureIdlesAndAnyChangeOrInputWakesIt) {
  app::FramePacer::Frame still;
  still.picture = 7;
  EXPECT_TRUE(activeFor(app::FramePacer::stillBeforeIdle - 0.05, still));
  EXPECT_FALSE(activeFor(0.1, still));
  EXPECT_EQ(pacer.longestFrame(), app::FramePacer::longestIdleFrame);
  // Idle: a few frames a second.
  pacer.waitBefore(now);
  EXPECT_NEAR(pacer.waitBefore(now), 1.0 / app::FramePacer::idleRate, tolerance);

  // A new picture brings the full rate back at once.
  app::FramePacer::Frame moved = still;
  moved.picture = 8;
  moved.now = now;
  pacer.frameDrawn(moved);
  EXPECT_FALSE(pacer.idle());
  EXPECT_EQ(pacer.longestFrame(), app::FramePacer::longestActiveFrame);
  EXPECT_NEAR(pacer.waitBefore(now), 0.0, tolerance);
  EXPECT_NEAR(pacer.waitBefore(now), 1.0 / 60.0, tolerance);

  // Input keeps the full rate for a while after it, however still the picture.
  ASSERT_FALSE(activeFor(1.0, moved));
  app::FramePacer::Frame touched = moved;
  touched.input = true;
  EXPECT_TRUE(activeFor(app::FramePacer::quietAfterInput - 0.05, touched));
  EXPECT_FALSE(activeFor(0.1, moved));
}

TEST_F(FramePacerIdleTest, PausedOrMinimisedIdlesEvenWhileThePictureChanges) {
  app::FramePacer::Frame frame;
  frame.gamePaused = true;
  frame.input = true;
  // Paused: idle once the player has been quiet, though the picture changes every frame.
  for (int i = 0; i < 60 && !pacer.idle(); ++i) {
    frame.picture = static_cast<std::uint64_t>(i);
    now += pacer.waitBefore(now) + 0.001;
    frame.now = now;
    pacer.frameDrawn(frame);
    frame.input = false;
  }
  EXPECT_TRUE(pacer.idle());
  EXPECT_GE(now, 10.0 + app::FramePacer::quietAfterInput);

  // Minimised: idle at once, whatever comes.
  app::FramePacer minimisedPacer;
  minimisedPacer.setActiveRate(0.0);
  app::FramePacer::Frame away;
  away.minimised = true;
  away.input = true;
  away.now = 1.0;
  minimisedPacer.frameDrawn(away);
  EXPECT_TRUE(minimisedPacer.idle());
  minimisedPacer.waitBefore(1.0);
  EXPECT_NEAR(minimisedPacer.waitBefore(1.0), 1.0 / app::FramePacer::idleRate, tolerance);
}

}  // namespace
}  // namespace pacing_test
