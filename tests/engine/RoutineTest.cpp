// Timed routines: each kind of wait, stopping, and ending with their object.

#include <gtest/gtest.h>

#include "support/Journal.h"

using engine::SceneObject;
using engine::World;
using testing_support::Journal;

namespace {

// The tests start coroutines on a Runner and step the world to see in which frame each wait ends.
// A routine runs until its co_await, and a later step resumes it once the wait is over; the lines
// it writes to the journal show how far it came. The fixture gives each test a fresh world, runner
// and journal, and the runner's journal pointer must be set before a routine writes.
struct Runner : engine::Component {
  Journal* journal = nullptr;

  engine::Routine seconds(double s) {
    journal->add("begin");
    co_await engine::Sleep{s};
    journal->add("after seconds");
  }
  engine::Routine realSeconds(double s) {
    co_await engine::SleepReal{s};
    journal->add("after real seconds");
  }
  engine::Routine until(const bool& flag) {
    // The condition reads the caller's variable through a reference in each check, so that
    // variable must live as long as the routine waits.
    co_await engine::WaitUntil{[&flag] { return flag; }};
    journal->add("condition met");
  }
  engine::Routine loop() {
    // The loop has no end of its own: it runs until the routine is stopped or its object is
    // deactivated or destroyed.
    for (int i = 0;; ++i) {
      journal->add("tick " + std::to_string(i));
      co_await engine::NextFrame{};
    }
  }
  // A wait condition that fails once `fail` is set: with a standard error, or with anything else.
  engine::Routine failingCondition(const int& fail) {
    co_await engine::WaitUntil{[&fail]() -> bool {
      if (fail == 1) throw std::runtime_error("lost the cargo");
      if (fail == 2) throw 42;
      return false;
    }};
    journal->add("resumed");
  }
  engine::Routine failing() {
    // Waiting a frame first moves the failure out of startRoutine and into a world step.
    co_await engine::NextFrame{};
    throw std::runtime_error("cargo missing");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  RoutineTest() : runner(world.createObject("runner").add<Runner>()) { runner.journal = &journal; }
  // Steps until the journal gets a line; returns the number of frames it took (or -1).
  int framesUntilLine(float frame, int limit = 200) {
    // The journal must be empty at the call, since a line already there would end the count at 1.
    for (int i = 1; i <= limit; ++i) {
      world.step(frame);
      if (!journal.lines.empty()) return i;
    }
    return -1;
  }

  Journal journal;  // outlives the world, whose end the recorders write down
  World world;
  // Declared after the world, because members are initialised in the order of declaration and the
  // constructor gets the runner from the world.
  Runner& runner;
};

TEST_F(RoutineTest, FirstStepRunsInsideStart) {
  runner.startRoutine(runner.seconds(1.0));
  EXPECT_EQ(journal.take(), (std::vector<std::string>{"begin"}));
}

TEST_F(RoutineTest, SecondsFollowTheScaledGameClock) {
  runner.startRoutine(runner.seconds(1.0));
  // Removes "begin", which would otherwise end the count below in its first frame.
  journal.take();
  world.time().timeScale = 0.5f;
  EXPECT_EQ(framesUntilLine(0.1f), 20);  // 0.05 s of game time per frame
}

TEST_F(RoutineTest, RealSecondsIgnoreTheTimeScale) {
  world.time().timeScale = 0.0f;
  runner.startRoutine(runner.realSeconds(1.0));
  // The game clock stands still at scale 0, yet four frames of 0.25 s make up the real second.
  EXPECT_EQ(framesUntilLine(0.25f), 4);
  journal.take();
  runner.startRoutine(runner.realSeconds(10.0));
  world.advanceRealTime(10.0);  // the app was away
  EXPECT_EQ(framesUntilLine(0.01f), 1);
}

TEST_F(RoutineTest, WaitUntilResumesInTheFrameTheConditionHolds) {
  bool done = false;
  runner.startRoutine(runner.until(done));
  world.step(0.02f);
  world.step(0.02f);
  EXPECT_TRUE(journal.lines.empty());
  done = true;
  EXPECT_EQ(framesUntilLine(0.02f), 1);
}

TEST_F(RoutineTest, StoppedByHandleAndStoppingTwiceIsHarmless) {
  engine::RoutineHandle handle = runner.startRoutine(runner.loop());
  world.step(0.02f);
  world.step(0.02f);
  runner.stopRoutine(handle);
  world.step(0.02f);
  runner.stopRoutine(handle);
  runner.stopRoutine(engine::RoutineHandle{});
  // Tick 0 comes from the start, ticks 1 and 2 from the two steps before the stop, and the third
  // step adds nothing.
  EXPECT_EQ(journal.take(), (std::vector<std::string>{"tick 0", "tick 1", "tick 2"}));
}

TEST_F(RoutineTest, EndsWhenItsObjectIsDeactivatedOrDestroyed) {
  runner.startRoutine(runner.loop());
  runner.object().setActive(false);
  world.step(0.02f);
  runner.object().setActive(true);
  world.step(0.02f);
  EXPECT_EQ(journal.take(), (std::vector<std::string>{"tick 0"})) << "reactivating does not bring it back";

  runner.startRoutine(runner.loop());
  world.destroy(runner.object());
  world.step(0.02f);
  // The first step has already destroyed the runner, so from here on only the journal may be read.
  world.step(0.02f);
  EXPECT_EQ(journal.take(), (std::vector<std::string>{"tick 0", "tick 1"})) << "ran until the frame ended";
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItRunning) {
  runner.startRoutine(runner.loop());
  runner.setEnabled(false);
  world.step(0.02f);
  EXPECT_EQ(journal.take(), (std::vector<std::string>{"tick 0", "tick 1"}));
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
  runner.startRoutine(runner.failing());
  world.step(0.02f);
  world.step(0.02f);
  EXPECT_EQ(world.log().tail().back(), "error: a routine of 'runner' failed: cargo missing");
}

TEST_F(RoutineTest, AFailingWaitConditionIsLoggedLikeAnyCallbackAndEndsTheRoutine) {
  const std::pair<int, const char*> cases[] = {{1, "error: a routine of 'runner' failed: lost the cargo"},
                                               {2, "error: a routine of 'runner' failed"}};
  for (const auto& [kind, line] : cases) {
    int fail = 0;
    runner.startRoutine(runner.failingCondition(fail));
    world.step(0.02f);
    fail = kind;
    std::size_t before = world.log().count();
    world.step(0.02f);
    // A routine that outlived its failing condition would be logged again in this second step and
    // raise the count by 2.
    world.step(0.02f);
    ASSERT_EQ(world.log().count(), before + 1) << "logged once, then the routine is gone";
    EXPECT_EQ(world.log().tail().back(), line);
  }
  EXPECT_TRUE(journal.lines.empty());
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
  runner.object().setActive(false);
  // The routine gets no first step either: loop would have written "tick 0" before its first wait.
  EXPECT_FALSE(runner.startRoutine(runner.loop()));
  EXPECT_TRUE(journal.lines.empty());
}

}  // namespace
