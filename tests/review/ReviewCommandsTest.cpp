// The console's "review" command: the error each step completes with, by name or number, and what
// the SDK was asked for; bad words refused with one clear line and no change.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/console/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/review/ReviewCommands.h"
#include "platform/review/ReviewSdk.h"

namespace {

// Members are built in the order they are declared: the SDK needs the world, and the console's
// line writer appends to output, so output has to come before console and outlive it. The commands
// are added in the constructor body, when both console and sdk exist.
class ReviewConsole : public ::testing::Test {
 protected:
  ReviewConsole() { review::addReviewCommands(console, sdk); }
  // Clears the lines of the command before, so the result holds what this one line printed.
  std::vector<std::string> run(std::string_view line) {
    output.clear();
    console.execute(line);
    return output;
  }

  engine::World world;
  review::ReviewSdk& sdk = world.install(std::make_unique<review::ReviewSdk>(world));
  engine::ComponentRegistry registry;
  std::vector<std::string> output;
  console::Console console{world, registry, [this](std::string_view line) { output.emplace_back(line); }};
};

TEST_F(ReviewConsole, SetsEachStepsErrorByNameOrNumber) {
  run("review request noStore");
  run("review launch 4");
  EXPECT_EQ(sdk.settings().requestError, review::ReviewErrorCode::noStore);
  EXPECT_EQ(sdk.settings().launchError, review::ReviewErrorCode::launchFailed);

  auto request = sdk.requestReviewFlow();
  // Up to 4 steps of 0.125 s, half a second in all; the limit turns a request that does not
  // complete into a failed assertion instead of an endless loop.
  for (int i = 0; i < 4 && !request->isDone(); ++i) world.step(0.125f);
  ASSERT_TRUE(request->isDone());
  EXPECT_EQ(request->error(), review::ReviewErrorCode::noStore);
  EXPECT_EQ(run("review"), (std::vector<std::string>{"requests: 1, launches: 0, dialogs shown: 0",
                                                     "request error: noStore, launch error: launchFailed"}));
  run("review request none");
  EXPECT_EQ(sdk.settings().requestError, review::ReviewErrorCode::none);
  EXPECT_EQ(console.failures(), 0);
}

TEST_F(ReviewConsole, BadCommandsFailWithAClearLineAndChangeNothing) {
  // Missing, extra and unknown words, and numbers that are no code. "review launch 1 2" opens like
  // a good setting, so the words have to be counted before anything is stored.
  for (const char* line : {"review fly", "review request", "review request 6", "review request -1",
                           "review launch refused", "review launch 1 2", "review status now"}) {
    std::vector<std::string> lines = run(line);
    ASSERT_EQ(lines.size(), 1u) << line;
    EXPECT_EQ(lines[0].rfind("error: review: ", 0), 0u) << lines[0];
  }
  EXPECT_EQ(sdk.settings().requestError, review::ReviewErrorCode::none);
  EXPECT_EQ(sdk.settings().launchError, review::ReviewErrorCode::none);
}

}  // namespace
