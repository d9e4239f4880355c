// What the executable starts: the window only where there is a display and nothing asks for the
// console; the demo or the console otherwise; --screenshot refused wherever no window can be had.

#include <gtest/gtest.h>

#include "app/launch/LaunchDecision.h"

namespace launch_test {
namespace {

using app::LaunchMode;

TEST(LaunchDecisionTest, DisplayAndOptionsChooseTheRun) {
  struct Case {
    const char* what;
    app::LaunchRequest request;  // display, headless, console, chosenRun, windowOption
    LaunchMode mode;
  };
  const Case cases[] = {
      {"display, no options", {true, false, false, false, false}, LaunchMode::window},
      {"display, --scene or --frames", {true, false, false, true, false}, LaunchMode::window},
      {"display, --screenshot", {true, false, false, true, true}, LaunchMode::window},
      {"display, --headless", {true, true, false, false, false}, LaunchMode::demo},
      {"display, --headless --frames", {true, true, false, true, false}, LaunchMode::console},
      {"display, --exec", {true, false, true, false, false}, LaunchMode::console},
      {"no display, no options", {false, false, false, false, false}, LaunchMode::demo},
      {"no display, --headless", {false, true, false, false, false}, LaunchMode::demo},
      {"no display, --scene or --frames", {false, false, false, true, false}, LaunchMode::console},
      {"no display, --console", {false, false, true, false, false}, LaunchMode::console},
      {"no display, --screenshot", {false, false, false, true, true}, LaunchMode::refused},
      {"display, --headless --screenshot", {true, true, false, true, true}, LaunchMode::refused},
      {"display, --exec --screenshot", {true, false, true, false, true}, LaunchMode::refused},
  };
  for (const Case& c : cases) {
    app::LaunchDecision decision = app::decideLaunch(c.request);
    EXPECT_EQ(decision.mode, c.mode) << c.what;
    // A refusal says why in one line; the other runs need no words.
    EXPECT_EQ(decision.why.empty(), c.mode != LaunchMode::refused) << c.what;
    EXPECT_EQ(decision.why.find('\n'), std::string::npos) << c.what;
  }
}

}  // namespace
}  // namespace launch_test
