// The review prompt: request, then launch only when the request succeeded; each press on its own.

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/review/ReviewSdk.h"
#include "services/Review.h"

namespace {

// Drives the component against a simulated review service, whose counters tell requests, launches
// and dialogs apart. world comes first because the other two members are built from it.
class ReviewPrompt : public ::testing::Test {
 protected:
  void frames(int count) {
    for (int i = 0; i < count; ++i) world.step(0.125f);
  }
  engine::World world;
  review::ReviewSdk& sdk = world.install(std::make_unique<review::ReviewSdk>(world));
  Review& review = world.createObject("Rate").add<Review>();
};

TEST_F(ReviewPrompt, GrantedRequestIsLaunched) {
  review.RateGame();
  EXPECT_EQ(sdk.requests(), 1);
  // The request goes out inside the press itself, but the launch has to wait for later frames.
  EXPECT_EQ(sdk.launches(), 0);
  frames(4);
  EXPECT_EQ(sdk.launches(), 1);
  frames(20);
  EXPECT_EQ(sdk.dialogsShown(), 1);
}

TEST_F(ReviewPrompt, FailedRequestLaunchesNothingAndLogsNothing) {
  sdk.settings().requestError = review::ReviewErrorCode::noStore;
  std::size_t mark = world.log().count();
  review.RateGame();
  frames(20);
  EXPECT_EQ(sdk.requests(), 1);
  EXPECT_EQ(sdk.launches(), 0);
  EXPECT_EQ(world.log().count(), mark);
  sdk.settings().requestError = review::ReviewErrorCode::none;
  review.RateGame();  // the button works again
  frames(20);
  EXPECT_EQ(sdk.launches(), 1);
}

TEST_F(ReviewPrompt, TwoQuickPressesMakeTwoRequests) {
  review.RateGame();
  // No frame runs between the presses, so the second begins while the first is still under way and
  // must neither cancel nor join it.
  review.RateGame();
  frames(20);
  EXPECT_EQ(sdk.requests(), 2);
  EXPECT_EQ(sdk.launches(), 2);
}

TEST_F(ReviewPrompt, FailedLaunchIsIgnored) {
  sdk.settings().launchError = review::ReviewErrorCode::launchFailed;
  review.RateGame();
  frames(20);
  // A failed launch still counts as an attempt, so the dialog count is what shows the failure.
  EXPECT_EQ(sdk.launches(), 1);
  EXPECT_EQ(sdk.dialogsShown(), 0);
}

TEST_F(ReviewPrompt, DestroyedComponentEndsItsRoutine) {
  review.RateGame();
  // The request has already been made; destroying the component must stop the routine before it
  // reaches the launch.
  world.destroy(review.object());
  frames(20);
  EXPECT_EQ(sdk.launches(), 0);
}

}  // namespace
